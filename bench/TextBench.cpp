// The cost of the Qt host's text work as the monitor's percent meters use it once a second: measure
// a bold 10-point figure and draw it, transparent, on a 227 x 19 meter; and the same figure opaque.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "runtime/forms/Font.h"
#include "runtime/pixels/Surface.h"
#include "runtime/qt/QtText.h"

namespace {

constexpr double kDpi = 96;

qv::FontSpec meterFont() {
  qv::FontSpec font;
  font.size = 10;
  font.bold = true;
  return font;
}

// The four meters' figures of one refresh: a few texts, drawn again and again.
const std::array<std::string, 4> kFigures{"37%", "0%", "100%", "74%"};

void BM_TextWidth(benchmark::State& state) {
  const qv::FontSpec font = meterFont();
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(qv::qtTextWidth(font, kFigures[i++ % kFigures.size()], kDpi));
}
BENCHMARK(BM_TextWidth);

void BM_DrawText(benchmark::State& state) {
  const qv::FontSpec font = meterFont();
  qv::Surface surface(227, 19, 0xC0C0C0);
  const bool opaque = state.range(0) != 0;
  std::size_t i = 0;
  for (auto _ : state) {
    qv::qtDrawText(surface, font, kDpi, 100, 2, kFigures[i++ % kFigures.size()], 0x000000, opaque, 0x00FF00);
    benchmark::DoNotOptimize(surface.bits());
  }
}
BENCHMARK(BM_DrawText)->ArgName("opaque")->Arg(0)->Arg(1);

}  // namespace
