// The CPU of one remote refresh past the network: a whole recorded scrape of Debian's node exporter
// (65 KB, 1,236 lines) read into the monitor's figures and identification.
#include <benchmark/benchmark.h>

#include "remote/Exposition.h"
#include "remote/NodeScrape.h"
#include "tests/remote/ScrapeFixture.h"

namespace {

const std::string& scrape() {
  static const std::string text = qv::test::recordedScrape(QV_SCRAPE_FIXTURE);
  return text;
}

void BM_ParseScrape(benchmark::State& state) {
  const std::string& text = scrape();
  for (auto _ : state) {
    std::size_t samples = 0;
    auto error = qv::exposition::parse(text, [&](const qv::exposition::Sample&) { ++samples; });
    benchmark::DoNotOptimize(samples);
    benchmark::DoNotOptimize(error);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseScrape);

void BM_ScrapeToFigures(benchmark::State& state) {
  const std::string& text = scrape();
  for (auto _ : state) {
    qv::NodeScrape figures = qv::readNodeScrape(text);
    benchmark::DoNotOptimize(figures);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ScrapeToFigures);

}  // namespace

BENCHMARK_MAIN();
