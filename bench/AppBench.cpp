// The cost of the monitor's three frequent jobs, headless: one memory refresh (Timer1: seven
// probes, four meters, nine readouts), one date and time step (Timer2) and one graph step (Timer3),
// on a machine of fixed figures and, for the refresh and the graph, on the real machine reading /proc.
#include <benchmark/benchmark.h>
#include <optional>

#include "app/Main.h"
#include "runtime/forms/TextRole.h"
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

qv::Timer& refresh(qv::Main& main) { return main.Timer1; }
qv::Timer& dateTimeStep(qv::Main& main) { return main.Timer2; }
qv::Timer& graphStep(qv::Main& main) { return main.Timer3; }

enum class Figures { Fixed, RealProbes };
enum class Text { Headless, QtFonts };

// Each benchmark fires one timer again and again, on the machine of fixed figures or on the real
// one, with text measured and drawn by the headless host or in Qt's fonts.
struct TimerRun {
  const char* name;
  qv::Timer& (*timer)(qv::Main&);
  Figures figures;
  Text text;
};
constexpr TimerRun timerRuns[] = {
    {"BM_MemoryRefresh", refresh, Figures::Fixed, Text::Headless},
    {"BM_MemoryRefreshQtText", refresh, Figures::Fixed, Text::QtFonts},
    {"BM_GraphStep", graphStep, Figures::Fixed, Text::Headless},
    {"BM_DateTimeStep", dateTimeStep, Figures::Fixed, Text::Headless},
    {"BM_MemoryRefreshRealProbes", refresh, Figures::RealProbes, Text::Headless},
    {"BM_GraphStepRealProbe", graphStep, Figures::RealProbes, Text::Headless},
};

void fireTimer(benchmark::State& state, const TimerRun& run) {
  qv::QtTextRole text;  // Qt's fonts, as the program's own host has them
  std::optional<qv::ScopedTextRole> installed;
  if (run.text == Text::QtFonts) installed.emplace(text);
  Monitor monitor(run.figures == Figures::RealProbes);
  qv::Timer& timer = run.timer(*monitor.main);
  for (auto _ : state) timer.fire();
}

const bool registered = [] {
  for (const TimerRun& run : timerRuns)
    benchmark::RegisterBenchmark(run.name, fireTimer, run)->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
