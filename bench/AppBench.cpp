// The cost of the monitor's three frequent jobs, headless: one memory refresh (Timer1: seven
// probes, four meters, nine readouts), one date and time step (Timer2) and one graph step (Timer3),
// on fixed figures and, for the refresh and the graph, with the real probes reading /proc.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "app/Globals.h"
#include "app/Main.h"
#include "app/SystemProbes.h"
#include "platform/Clock.h"
#include "platform/Host.h"

namespace {

class FixedProbes : public qv::SystemProbes {
 public:
  std::string GetTotalPhys(qv::VBool) override { return "25769803776"; }
  std::string GetAvailPhys(qv::VBool) override { return "6442450944"; }
  std::string GetTotalVirtual(qv::VBool) override { return "140737488351232"; }
  std::string GetAvailVirtual(qv::VBool) override { return "140737000000000"; }
  std::string GetTotalPageFile(qv::VBool) override { return "0"; }
  std::string GetAvailPageFile(qv::VBool) override { return "0"; }
  std::string GetMemoryLoad() override { return "37"; }
  std::string GetRegisteredOwner() override { return "Owner"; }
  std::string GetRegisteredOrganization() override { return "Not listed..."; }
  std::string GetProcessorName() override { return "8  Pentium  Processor"; }
  std::string GetPlatformName() override { return "Linux"; }
  std::string GetBuildText() override { return "Build:  0"; }
  std::string GetVersionText() override { return "Version:  6.01"; }
};

// Main with its start-up done; the timers are fired by name so that no clock runs.
struct Monitor {
  FixedProbes probes;
  std::unique_ptr<qv::Main> main;
  explicit Monitor(bool realProbes = false) {
    qv::setSystemProbes(realProbes ? nullptr : &probes);
    main = std::make_unique<qv::Main>();
    main->Load();
    qv::MainShown = qv::vbTrue;
  }
  ~Monitor() { qv::setSystemProbes(nullptr); }
};

void BM_MemoryRefresh(benchmark::State& state) {
  Monitor monitor;
  for (auto _ : state) monitor.main->Timer1.fire();
}
BENCHMARK(BM_MemoryRefresh)->Unit(benchmark::kMicrosecond);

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
