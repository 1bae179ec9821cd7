// The raster routines on the sizes the monitor uses: the graph's 2-pixel scroll, one stretched LCD
// cell, and a recolouring pass over a glyph sheet.
#include <benchmark/benchmark.h>

#include "runtime/pixels/Raster.h"

namespace {

void BM_GraphScroll(benchmark::State& state) {
  qv::Surface graph(213, 80, 0);
  for (auto _ : state) {
    qv::bitBlt(graph, 0, 0, 211, 80, graph, 2, 0, qv::RasterOp::SrcCopy);
    qv::bitBlt(graph, 211, 0, 2, 80, graph, 0, 0, qv::RasterOp::Blackness);
    benchmark::DoNotOptimize(graph.row(0));
  }
}
BENCHMARK(BM_GraphScroll);

void BM_StretchLcdCell(benchmark::State& state) {
  qv::Surface strip(226, 50, 0xFFFFFF);
  qv::Surface box(113, 21, 0);
  for (auto _ : state) {
    qv::stretchBlt(box, 10, 0, 10, 17, strip, 14 * 8, 25, 14, 25, qv::RasterOp::SrcCopy);
    benchmark::DoNotOptimize(box.row(0));
  }
}
BENCHMARK(BM_StretchLcdCell);

void BM_RecolourSheet(benchmark::State& state) {
  qv::Surface sheet(345, 136, 0xC0C0C0);
  qv::Surface scratch(345, 136, 0x00FF00);
  for (auto _ : state) {
    qv::bitBlt(scratch, 0, 0, 345, 136, sheet, 0, 0, qv::RasterOp::SrcAnd);
    benchmark::DoNotOptimize(scratch.row(0));
  }
}
BENCHMARK(BM_RecolourSheet);

}  // namespace

BENCHMARK_MAIN();
