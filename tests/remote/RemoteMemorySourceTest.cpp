// The remote source over a scripted network: the figures it keeps, the fault and since when, the
// way back, the pressure rate between scrapes, one request at a time.
#include <gtest/gtest.h>

#include <string>

#include "remote/RemoteMemorySource.h"
#include "runtime/forms/Clock.h"
#include "tests/support/ScriptedNetwork.h"

namespace qv {
namespace {

std::string scrape(uint64_t total, uint64_t avail, double waiting, double stalled, double time) {
  return "node_memory_MemTotal_bytes " + std::to_string(total) + "\nnode_memory_MemAvailable_bytes " +
         std::to_string(avail) + "\nnode_memory_CommitLimit_bytes 800\nnode_memory_Committed_AS_bytes 300\n" +
         "node_pressure_memory_waiting_seconds_total " + std::to_string(waiting) +
         "\nnode_pressure_memory_stalled_seconds_total " + std::to_string(stalled) + "\nnode_time_seconds " +
         std::to_string(time) + "\nnode_uname_info{nodename=\"far\",sysname=\"Linux\"} 1\n";
}

struct RemoteSourceTest : ::testing::Test {
  test::ScriptedNetwork net;
  ScopedNetwork installNet{net};
  VirtualClock clock{LocalDateTime{2027, 1, 4, 18, 3, 12, 0}};
  ScopedClock installClock{clock};
  RemoteMemorySource source{machineAddress("far:9100")};
  int changes = 0;
  void SetUp() override { source.onChange = [this] { ++changes; }; }
};

TEST_F(RemoteSourceTest, KeepsTheLastFiguresThroughAFaultAndComesBack) {
  EXPECT_TRUE(source.waiting());
  EXPECT_EQ(source.sample(SampleScope::SystemAndProcess), MemorySample{});
  source.refresh();
  source.refresh();  // one request at a time
  ASSERT_EQ(net.requests.size(), 1u);
  EXPECT_EQ(net.requests[0].url, "http://far:9100/metrics");
  EXPECT_EQ(net.requests[0].contentTypePrefix, "text/plain");
  EXPECT_TRUE(source.inFlight());

  net.answerText(scrape(1000, 250, 1, 0, 100));
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(source.reachable());
  EXPECT_EQ(source.identity().nodename, "far");
  const MemorySample first = source.sample(SampleScope::SystemAndProcess);
  EXPECT_EQ(first.availPhys, 250u);
  EXPECT_EQ(first.memoryLoad, 75u);
  EXPECT_EQ(first.totalVirtual, 800u);
  EXPECT_EQ(first.availVirtual, 500u);
  EXPECT_FALSE(source.sample(SampleScope::System).totalVirtual);

  // Two faults in a row: the first one's time is the one said.
  source.refresh();
  net.answerFault("connection refused by far:9100");
  clock.advance(4000);
  source.refresh();
  net.answerText("garbage here");
  EXPECT_EQ(changes, 3);
  EXPECT_FALSE(source.reachable());
  EXPECT_EQ(source.fault(), "malformed reply, line 1: the value is not a number");
  EXPECT_EQ(source.faultSince(), (LocalDateTime{2027, 1, 4, 18, 3, 12, 0}));
  EXPECT_EQ(source.sample(SampleScope::SystemAndProcess), first);  // the last picture stays
  EXPECT_EQ(source.identity().nodename, "far");

  source.refresh();
  net.answerText(scrape(1000, 500, 2, 0, 110));
  EXPECT_TRUE(source.reachable());
  EXPECT_TRUE(source.fault().empty());
  EXPECT_EQ(source.sample(SampleScope::System).availPhys, 500u);
  // No rate across the gap.
  EXPECT_FALSE(source.pressureWaiting());
}

TEST_F(RemoteSourceTest, PressureIsTheCountersRateBetweenTwoScrapes) {
  struct Step {
    double waiting, stalled, time;
    std::optional<double> waitingRate, stalledRate;
  } steps[] = {
      {10, 2, 1000, std::nullopt, std::nullopt},  // one scrape gives no rate
      {10.5, 2.1, 1010, 5.0, 1.0},                // half a second of ten waiting
      {10.5, 2.1, 1012, 0.0, 0.0},
      {0.5, 0.0, 1014, std::nullopt, std::nullopt},  // the counters went back: a reboot
      {1.5, 0.5, 1016, 50.0, 25.0},
      {1.5, 0.5, 1016, std::nullopt, std::nullopt},  // no time between the two
  };
  for (const Step& s : steps) {
    source.refresh();
    ASSERT_TRUE(net.answerText(scrape(1000, 500, s.waiting, s.stalled, s.time)));
    SCOPED_TRACE(s.time);
    ASSERT_EQ(source.pressureWaiting().has_value(), s.waitingRate.has_value());
    if (s.waitingRate) {
      EXPECT_NEAR(*source.pressureWaiting(), *s.waitingRate, 1e-9);
      EXPECT_NEAR(*source.pressureStalled(), *s.stalledRate, 1e-9);
    }
  }
}

TEST(RemoteSource, WithoutANetworkSaysSo) {
  VirtualClock clock;
  const ScopedClock installClock(clock);
  RemoteMemorySource source(machineAddress("far"));
  int changes = 0;
  source.onChange = [&] { ++changes; };
  source.refresh();
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(source.inFlight());
  EXPECT_EQ(source.fault(), "this program has no network to ask");
}

TEST(RemoteSource, GoingAwayCancelsItsRequest) {
  test::ScriptedNetwork net;
  const ScopedNetwork installNet(net);
  {
    RemoteMemorySource source(machineAddress("far"));
    source.refresh();
    EXPECT_EQ(net.open(), 1u);
  }
  EXPECT_EQ(net.open(), 0u);
}

}  // namespace
}  // namespace qv
