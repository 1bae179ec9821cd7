// The cost of C3D's two jobs on the monitor's window: one segmented percent meter redrawn on a
// 227 x 19 meter label with a bold 10-point figure, and one Caption of a label in the flat look.
#include <benchmark/benchmark.h>

#include "runtime/forms/App.h"
#include "runtime/forms/Form.h"
#include "runtime/forms/Label.h"
#include "widgets/effects3d/C3D.h"

namespace {

// A form with a meter label and a text label, laid out in twips as the monitor's window is.
class BenchForm : public qv::Form {
 public:
  BenchForm() : Form("frmBench"), Meter(add<qv::Label>("Meter")), Text(add<qv::Label>("Text")) {
    const double t = qv::Screen::TwipsPerPixelX();
    setClientSize(300 * t, 100 * t);
    Meter.place(20 * t, 20 * t, 227 * t, 19 * t);
    Text.place(20 * t, 60 * t, 200 * t, 17 * t);
    Text.setCaption("Physical Memory Load:");
  }
  qv::Label& Meter;
  qv::Label& Text;
};

void BM_SegmentedPercentMeter(benchmark::State& state) {
  BenchForm form;
  qv::C3D m3D;
  m3D.setSolidMeter(qv::vbFalse);
  m3D.setForeColor(0);
  m3D.setFontBold(qv::vbTrue);
  m3D.setFontSize(10);
  m3D.setFillColor(qv::rgb(0, 255, 0));
  int16_t percent = 0;
  for (auto _ : state) {
    percent = static_cast<int16_t>((percent + 37) % 101);
    m3D.PercentMeter(form.Meter, percent);
    benchmark::DoNotOptimize(form.image().pixel(20, 20));
  }
}
BENCHMARK(BM_SegmentedPercentMeter);

void BM_Caption(benchmark::State& state) {
  BenchForm form;
  qv::C3D m3D;
  m3D.setStyle(0);
  m3D.setFontName(form.Text.FontName());
  m3D.setFontSize(static_cast<int16_t>(form.Text.FontSize()));
  for (auto _ : state) {
    m3D.Caption(form.Text);
    benchmark::DoNotOptimize(form.image().pixel(20, 60));
  }
}
BENCHMARK(BM_Caption);

}  // namespace
