// The cost of the monitor's three frequent jobs, headless: one memory refresh (Timer1: seven
// probes, four meters, nine readouts), one date and time step (Timer2) and one graph step (Timer3),
// on a machine of fixed figures and, for the refresh and the graph, on the real machine reading /proc.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "app/Main.h"
#include "runtime/forms/Clock.h"
#include "runtime/forms/Host.h"
#include "runtime/qt/QtText.h"
#include "support/FakeSystemFacts.h"

namespace {

// A 24 GiB machine with 6 GiB free, no paging file and the x86_64 address space nearly all free.
qv::test::FakeSystemFacts fixedMachine() {
  qv::test::FakeSystemFacts machine;
  machine.memoryFacts.memTotal = 25769803776;
  machine.memoryFacts.memAvailable = 6442450944;
  machine.memoryFacts.swapTotal = 0;
  machine.memoryFacts.swapFree = 0;
  machine.memoryFacts.addressSpace = 140737488351232;
  machine.memoryFacts.mappedSize = 488351232;
  machine.kernelFacts = qv::KernelFacts{"Linux", "6.1.0", "x86_64"};
  machine.processors = 8;
  machine.userFacts = qv::UserFacts{"owner", "Owner,,,", "/home/owner"};
  return machine;
}

// The headless host, but measuring and drawing text with Qt's fonts as the program's own host does.
class QtTextHost : public qv::DesktoplessHost {
 public:
  int textWidth(const qv::FontSpec& font, const std::string& text, double dpiY) override {
    return qv::qtTextWidth(font, text, dpiY);
  }
  int textHeight(const qv::FontSpec& font, double dpiY) override { return qv::qtTextHeight(font, dpiY); }
  void drawText(qv::Surface& surface, const qv::FontSpec& font, double dpiY, int x, int y, const std::string& text,
                uint32_t color, bool opaque, uint32_t back) override {
    qv::qtDrawText(surface, font, dpiY, x, y, text, color, opaque, back);
  }
  qv::ScreenInfo screen() override { return {}; }
  qv::Clock& clock() override { return m_clock; }

 private:
  qv::VirtualClock m_clock;
};

// Main with its start-up done; the timers are fired by name so that no clock runs.
struct Monitor {
  qv::test::FakeSystemFacts machine = fixedMachine();
  std::unique_ptr<qv::Main> main;
  explicit Monitor(bool realProbes = false) {
    if (!realProbes) qv::setSystemFacts(&machine);
    main = std::make_unique<qv::Main>();
    main->Load();
    main->state().MainShown = qv::vbTrue;
  }
  ~Monitor() { qv::setSystemFacts(nullptr); }
};

void BM_MemoryRefresh(benchmark::State& state) {
  Monitor monitor;
  for (auto _ : state) monitor.main->Timer1.fire();
}
BENCHMARK(BM_MemoryRefresh)->Unit(benchmark::kMicrosecond);

// The same refresh with the four meters' figures and the captions measured and drawn in Qt's fonts.
void BM_MemoryRefreshQtText(benchmark::State& state) {
  QtTextHost host;
  const qv::ScopedHost installed(host);
  Monitor monitor;
  for (auto _ : state) monitor.main->Timer1.fire();
}
BENCHMARK(BM_MemoryRefreshQtText)->Unit(benchmark::kMicrosecond);

void BM_GraphStep(benchmark::State& state) {
  Monitor monitor;
  for (auto _ : state) monitor.main->Timer3.fire();
}
BENCHMARK(BM_GraphStep)->Unit(benchmark::kMicrosecond);

void BM_DateTimeStep(benchmark::State& state) {
  Monitor monitor;
  for (auto _ : state) monitor.main->Timer2.fire();
}
BENCHMARK(BM_DateTimeStep)->Unit(benchmark::kMicrosecond);

void BM_MemoryRefreshRealProbes(benchmark::State& state) {
  Monitor monitor(true);
  for (auto _ : state) monitor.main->Timer1.fire();
}
BENCHMARK(BM_MemoryRefreshRealProbes)->Unit(benchmark::kMicrosecond);

void BM_GraphStepRealProbe(benchmark::State& state) {
  Monitor monitor(true);
  for (auto _ : state) monitor.main->Timer3.fire();
}
BENCHMARK(BM_GraphStepRealProbe)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);  // fonts for the 3D captions
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
