// The settings file at its worst: a 100 MB profile file (another program's huge section before
// ours), loaded with one snapshot as start-up does and saved with one batch of eight writes.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "runtime/winapi/Profile.h"

namespace {

constexpr const char* kKeys[] = {"Top", "Left", "Height", "Width", "OnTop", "ScanRate", "GraphOption", "StartMin"};

// A folder with a 100 MB settings file, made once and removed when the program ends.
const std::string& hugeFile() {
  static const std::string path = [] {
    std::string folder = (std::filesystem::temp_directory_path() / "quorvane-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) std::abort();
    const std::string file = folder + "/Quorvane.ini";
    std::FILE* out = std::fopen(file.c_str(), "wb");
    std::fputs("[Elsewhere]\n", out);
    long written = 0;
    for (long i = 0; written < 100L * 1000 * 1000; ++i) written += std::fprintf(out, "Key%ld=value %ld\n", i, i);
    std::fputs("[Quorvane]\nTop=2010\nLeft=5115\nOnTop=0\nScanRate=2\nGraphOption=1\nStartMin=0\n", out);
    std::fclose(out);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(std::filesystem::path(path).parent_path(), ignored);
    });
    return file;
  }();
  return path;
}

void BM_LoadHugeSettings(benchmark::State& state) {
  const std::string& file = hugeFile();
  for (auto _ : state) {
    const qv::ProfileSnapshot snapshot(file.c_str());
    int32_t sum = 0;
    for (int i = 0; i < 6; ++i) sum += snapshot.getInt("Quorvane", kKeys[i], 0);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_LoadHugeSettings)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SaveHugeSettings(benchmark::State& state) {
  const std::string& file = hugeFile();
  int round = 0;
  for (auto _ : state) {
    qv::ProfileBatch batch(file.c_str());
    for (const char* key : kKeys) batch.write("Quorvane", key, std::to_string(++round % 50).c_str());
    if (!batch.commit()) state.SkipWithError("the save failed");
  }
}
BENCHMARK(BM_SaveHugeSettings)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
