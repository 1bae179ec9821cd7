// The cost of one refresh of the Machines window on a fleet of 500: the query server's five answers
// (one a figure, in the server's own JSON layout) read and joined by instance, and the window taking
// the snapshot (order, filter, the rows in view drawn with their meters in Qt's fonts).
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <array>
#include <string>

#include "app/MachinesWindow.h"
#include "runtime/forms/TextRole.h"
#include "runtime/qt/QtText.h"
#include "runtime/qt_fleet/FleetQueries.h"
#include "runtime/qt_fleet/PrometheusReply.h"

namespace {

constexpr int kMachines = 500;

// One answer of the server for a figure: machine i's value follows from i, as a replay would give it.
QByteArray answer(qv::FleetFigure figure) {
  std::string body = R"({"status":"success","data":{"resultType":"vector","result":[)";
  for (int i = 0; i < kMachines; ++i) {
    const double load = double(i * 37 % 101) / 100;
    double v = 0;
    switch (figure) {
      case qv::FleetFigure::Up: v = 1; break;
      case qv::FleetFigure::Load: v = load; break;
      case qv::FleetFigure::Available: v = (1 - load) * 17179869184.0; break;
      case qv::FleetFigure::Pressure: v = i / 10000.0; break;
      case qv::FleetFigure::SwapUsed: v = i * 1048576.0; break;
    }
    char name[32];
    std::snprintf(name, sizeof name, "host-%04d:9100", i);
    body += std::string(i ? "," : "") + R"({"metric":{"instance":")" + name + R"(","job":"node"},"value":[1799085966.13,")" +
            std::to_string(v) + "\"]}";
  }
  return QByteArray::fromStdString(body + "]}}");
}

std::array<QByteArray, qv::FleetFigureCount> answers() {
  std::array<QByteArray, qv::FleetFigureCount> a;
  for (size_t f = 0; f < qv::FleetFigureCount; ++f) a[f] = answer(static_cast<qv::FleetFigure>(f));
  return a;
}

qv::FleetSnapshot readAll(const std::array<QByteArray, qv::FleetFigureCount>& bodies) {
  std::array<qv::InstantReply, qv::FleetFigureCount> replies;
  for (size_t f = 0; f < qv::FleetFigureCount; ++f) replies[f] = qv::parseInstantReply(bodies[f], "instance");
  return qv::joinFleet(replies);
}

void BM_FleetAnswersReadAndJoined(benchmark::State& state) {
  const auto bodies = answers();
  for (auto _ : state) benchmark::DoNotOptimize(readAll(bodies));
  state.SetLabel(std::to_string(kMachines) + " machines, " + std::to_string(qv::FleetFigureCount) + " answers");
}
BENCHMARK(BM_FleetAnswersReadAndJoined)->Unit(benchmark::kMicrosecond);

// A source that never answers: the benchmark hands the window its snapshots itself.
class Silent : public qv::FleetSource {
 public:
  void refresh(Done) override {}
  std::string describe() const override { return "500 machines"; }
};

void BM_MachinesWindowRefresh(benchmark::State& state) {
  qv::QtTextRole text;
  qv::ScopedTextRole installed(text);
  const auto bodies = answers();
  qv::MachinesWindow window(std::make_unique<Silent>(), "", 5);
  window.Load();
  for (auto _ : state) {
    window.takeSnapshot(readAll(bodies));
    benchmark::DoNotOptimize(window.picList.image());
  }
  state.SetLabel(std::to_string(window.shownRows().size()) + " rows, " +
                 std::to_string(qv::MachinesWindow::VisibleRows) + " in view");
}
BENCHMARK(BM_MachinesWindowRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
