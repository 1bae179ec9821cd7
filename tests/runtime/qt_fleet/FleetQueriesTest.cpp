// The five answers of one refresh joined into one row per machine.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/qt_fleet/FleetQueries.h"

namespace qv {
namespace {

using Points = std::vector<std::pair<std::string, double>>;

std::array<InstantReply, FleetFigureCount> replies(Points up, Points load, Points avail, Points pressure, Points swap) {
  std::array<InstantReply, FleetFigureCount> r;
  r[size_t(FleetFigure::Up)].points = std::move(up);
  r[size_t(FleetFigure::Load)].points = std::move(load);
  r[size_t(FleetFigure::Available)].points = std::move(avail);
  r[size_t(FleetFigure::Pressure)].points = std::move(pressure);
  r[size_t(FleetFigure::SwapUsed)].points = std::move(swap);
  return r;
}

const MachineFigures* find(const FleetSnapshot& s, const std::string& instance) {
  for (const MachineFigures& m : s.machines)
    if (m.instance == instance) return &m;
  return nullptr;
}

TEST(FleetQueries, JoinsEveryAnswerByInstance) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const FleetSnapshot s = joinFleet(replies({{"a", 1}, {"b", 0}, {"c", 1}},
                                            {{"a", 0.25}, {"c", nan}, {"d", 0.5}},
                                            {{"a", 3e9}, {"c", 1e9}, {"d", 2e9}},
                                            {{"a", 0.001}},
                                            {{"a", 0}, {"d", 4096}}));
  ASSERT_TRUE(s.error.empty());
  ASSERT_EQ(s.machines.size(), 4u);

  const MachineFigures* a = find(s, "a");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(*a, (MachineFigures{"a", 0.25, 3e9, 0.001, 0.0, ""}));

  // Down at the server: its row stays, said in words, with no figure at all.
  const MachineFigures* b = find(s, "b");
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(b->load || b->availableBytes || b->pressure || b->swapUsedBytes);
  EXPECT_NE(b->problem.find("not reachable"), std::string::npos);

  // A load the server could not work out is no figure; the others stand.
  const MachineFigures* c = find(s, "c");
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(c->load.has_value());
  EXPECT_EQ(c->availableBytes, 1e9);
  EXPECT_TRUE(c->problem.empty());

  // Named by the figures but not by the roster: still a row.
  const MachineFigures* d = find(s, "d");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->load, 0.5);
  EXPECT_EQ(d->swapUsedBytes, 4096.0);
  EXPECT_FALSE(d->pressure.has_value());
}

TEST(FleetQueries, AReachableTargetWithoutMemoryFiguresSaysSo) {
  const FleetSnapshot s = joinFleet(replies({{"prom:9090", 1}}, {}, {}, {}, {}));
  ASSERT_EQ(s.machines.size(), 1u);
  EXPECT_EQ(s.machines[0].problem, "no memory figures");
}

TEST(FleetQueries, OneFailedAnswerFailsTheRefreshAndWarningsAreKeptOnce) {
  auto r = replies({{"a", 1}}, {{"a", 0.5}}, {}, {}, {});
  r[size_t(FleetFigure::Load)].warnings = {"partial"};
  r[size_t(FleetFigure::Available)].warnings = {"partial"};
  r[size_t(FleetFigure::Pressure)].error = "the server refused the query (timeout)";
  r[size_t(FleetFigure::SwapUsed)].error = "later";
  const FleetSnapshot s = joinFleet(r);
  EXPECT_EQ(s.error, "the server refused the query (timeout)");
  EXPECT_TRUE(s.machines.empty());
  EXPECT_EQ(s.warnings, std::vector<std::string>{"partial"});
}

TEST(FleetQueries, TheJobIsQuotedInsideEveryQuery) {
  for (size_t f = 0; f < FleetFigureCount; ++f) {
    const std::string q = fleetQuery(static_cast<FleetFigure>(f), R"(no"de\x)");
    EXPECT_NE(q.find(R"({job="no\"de\\x"})"), std::string::npos) << q;
  }
  EXPECT_EQ(fleetQuery(FleetFigure::Pressure, "node"),
            R"(rate(node_pressure_memory_waiting_seconds_total{job="node"}[1m]))");
}

}  // namespace
}  // namespace qv
