// The cost of the system probes on the real machine: one memory status (a fresh read of
// /proc/meminfo and /proc/self/status), the seven probes of one memory refresh, and the
// identification lines read once at start-up.
#include <benchmark/benchmark.h>

#include "runtime/winapi/Kernel32.h"
#include "probes/modSysInfo.h"

namespace {

using namespace qv::modSysInfo;

void BM_GlobalMemoryStatus(benchmark::State& state) {
  qv::MEMORYSTATUS status;
  for (auto _ : state) {
    qv::GlobalMemoryStatus(status);
    benchmark::DoNotOptimize(status);
  }
}
BENCHMARK(BM_GlobalMemoryStatus);

// What one sample of the monitor asks: seven probes, each its own call, in bytes.
void BM_MemoryRefreshProbes(benchmark::State& state) {
  const qv::VBool bytes = qv::vbFalse;
  for (auto _ : state) {
    benchmark::DoNotOptimize(GetAvailPhys(bytes));
    benchmark::DoNotOptimize(GetTotalPhys(bytes));
    benchmark::DoNotOptimize(GetAvailVirtual(bytes));
    benchmark::DoNotOptimize(GetTotalVirtual(bytes));
    benchmark::DoNotOptimize(GetAvailPageFile(bytes));
    benchmark::DoNotOptimize(GetTotalPageFile(bytes));
    benchmark::DoNotOptimize(GetMemoryLoad());
  }
}
BENCHMARK(BM_MemoryRefreshProbes);

// The kilobyte form also asks the locale for its separator.
void BM_KilobyteProbe(benchmark::State& state) {
  const qv::VBool kilobytes = qv::vbTrue;
  for (auto _ : state) benchmark::DoNotOptimize(GetTotalPhys(kilobytes));
}
BENCHMARK(BM_KilobyteProbe);

void BM_IdentificationProbes(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(GetRegisteredOwner());
    benchmark::DoNotOptimize(GetRegisteredOrganization());
    benchmark::DoNotOptimize(GetProcessorName());
    benchmark::DoNotOptimize(GetPlatformName());
    benchmark::DoNotOptimize(GetBuildText());
    benchmark::DoNotOptimize(GetVersionText());
  }
}
BENCHMARK(BM_IdentificationProbes);

}  // namespace

BENCHMARK_MAIN();
