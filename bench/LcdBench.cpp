// The cost of the LCD readout's two jobs: a caption set of an 11-digit memory figure on the monitor's
// 113 x 21 readout box, and a recolouring of the glyph strip.
#include <benchmark/benchmark.h>

#include "runtime/forms/Form.h"
#include "runtime/forms/PictureBox.h"
#include "widgets/lcd/CLCD.h"

namespace {

// A form with one readout box as the monitor has them: 113 x 21 pixels with a 3D border.
class BenchForm : public qv::Form {
 public:
  BenchForm() : Form("frmBench"), picReadout(add<qv::PictureBox>("picReadout")) {
    setClientSize(200 * 15.0, 100 * 15.0);
    picReadout.place(0, 0, 113 * 15.0, 21 * 15.0);
  }
  qv::PictureBox& picReadout;
};

// On the headless host roles the runtime starts with: no windows, dialogs that cancel, a clock that
// stands still.
struct Setup {
  Setup() {
    lcd = std::make_unique<qv::CLCD>();
    form = std::make_unique<BenchForm>();
    lcd->setForeColor(qv::rgb(0, 255, 0));
    lcd->setAutoSize(1);
    lcd->setContainer(&form->picReadout);
  }
  ~Setup() {
    lcd.reset();
    form.reset();
  }
  std::unique_ptr<qv::CLCD> lcd;
  std::unique_ptr<BenchForm> form;
};

void BM_CaptionSet11Digits(benchmark::State& state) {
  Setup s;
  s.lcd->setFitToContainer(static_cast<qv::VBool>(state.range(0) ? qv::vbTrue : qv::vbFalse));
  const std::string figure = "25769803776";
  for (auto _ : state) {
    s.lcd->setCaption(figure);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CaptionSet11Digits)->Arg(0)->Arg(1)->ArgName("fit");

void BM_ColorizeGlyphsThroughForeColor(benchmark::State& state) {
  Setup s;
  bool flip = false;
  for (auto _ : state) {
    s.lcd->setForeColor(flip ? qv::rgb(0, 255, 0) : qv::rgb(255, 0, 0));
    flip = !flip;
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ColorizeGlyphsThroughForeColor);

}  // namespace

BENCHMARK_MAIN();
