// A node exporter's scrape as the monitor's figures: the sample worked out from the meminfo gauges,
// the commit charge as the virtual pair, the pressure counters, identification, and the replies that
// give no figures at all.
#include <gtest/gtest.h>

#include <string>

#include "remote/NodeScrape.h"
#include "runtime/forms/Numbers.h"
#include "tests/remote/ScrapeFixture.h"

namespace qv {
namespace {

std::string gauge(const std::string& field, const std::string& value) {
  return "# TYPE node_memory_" + field + "_bytes gauge\nnode_memory_" + field + "_bytes " + value + "\n";
}

TEST(NodeScrape, FiguresFromTheMeminfoGauges) {
  struct Case {
    const char* name;
    std::string text;
    MemorySample sample;
  } cases[] = {
      {"all given, in exponent form",
       gauge("MemTotal", "2.5269272576e+10") + gauge("MemAvailable", "1.7625903104e+10") +
           gauge("SwapTotal", "8.589930496e+09") + gauge("SwapFree", "8.589930496e+09") +
           gauge("CommitLimit", "2.1224566784e+10") + gauge("Committed_AS", "4.294967296e+09"),
       {25269272576u, 17625903104u, 8589930496u, 8589930496u, 21224566784u, 21224566784u - 4294967296u,
        percentHalfEven(25269272576u - 17625903104u, 25269272576u)}},
      {"no MemAvailable: no free figure and no load", gauge("MemTotal", "1000"),
       {1000u, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
      {"more available than installed counts as all free", gauge("MemTotal", "1000") + gauge("MemAvailable", "5000"),
       {1000u, 1000u, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 0u}},
      {"overcommitted: nothing left under the limit",
       gauge("MemTotal", "1000") + gauge("MemAvailable", "500") + gauge("CommitLimit", "800") +
           gauge("Committed_AS", "900"),
       {1000u, 500u, std::nullopt, std::nullopt, 800u, 0u, 50u}},
      {"a gauge that is no size is not a figure",
       gauge("MemTotal", "1000") + gauge("MemAvailable", "NaN") + gauge("SwapTotal", "-1") + gauge("SwapFree", "+Inf"),
       {1000u, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
      {"no swap", gauge("MemTotal", "4e3") + gauge("MemAvailable", "1e3") + gauge("SwapTotal", "0") + gauge("SwapFree", "0"),
       {4000u, 1000u, 0u, 0u, std::nullopt, std::nullopt, 75u}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const NodeScrape s = readNodeScrape(c.text);
    ASSERT_TRUE(s.figures) << s.error;
    EXPECT_TRUE(s.error.empty());
    EXPECT_EQ(s.figures->sample, c.sample);
  }
}

TEST(NodeScrape, RepliesWithoutFiguresSayWhy) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"", "no memory figures in the reply (no node_memory_MemTotal_bytes)"},
      {"node_load1 0.5\nnode_memory_MemFree_bytes 12\n", "no memory figures in the reply (no node_memory_MemTotal_bytes)"},
      {"<html><body>Sign in</body></html>\n", "malformed reply, line 1: a metric name was expected"},
      {"node_memory_MemTotal_bytes 1000\nnode_memory_MemAvailable_bytes{ 10\n",
       "malformed reply, line 2: a label name was expected"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const NodeScrape s = readNodeScrape(c.text);
    EXPECT_FALSE(s.figures);
    EXPECT_EQ(s.error, c.error);
  }
}

TEST(NodeScrape, PressureTimeAndIdentification) {
  const std::string text =
      gauge("MemTotal", "1000") +
      "node_pressure_memory_waiting_seconds_total 12.5\n"
      "node_pressure_memory_stalled_seconds_total 3.25\n"
      "node_time_seconds 1.7e+09\n"
      "node_uname_info{domainname=\"(none)\",machine=\"aarch64\",nodename=\"build-box\",release=\"6.1.0-18-arm64\","
      "sysname=\"Linux\",version=\"#1 SMP Debian 6.1.76-1 (2024-02-01)\"} 1\n"
      "node_os_info{id=\"debian\",name=\"Debian GNU/Linux\",pretty_name=\"Debian GNU/Linux 12 (bookworm)\"} 1\n";
  const NodeScrape s = readNodeScrape(text);
  ASSERT_TRUE(s.figures) << s.error;
  EXPECT_EQ(s.figures->pressureWaiting, 12.5);
  EXPECT_EQ(s.figures->pressureStalled, 3.25);
  EXPECT_EQ(s.figures->time, 1.7e9);
  const NodeIdentity expected{"build-box", "Linux", "6.1.0-18-arm64", "#1 SMP Debian 6.1.76-1 (2024-02-01)", "aarch64",
                              "Debian GNU/Linux 12 (bookworm)"};
  EXPECT_EQ(s.figures->identity, expected);
}

TEST(NodeScrape, TheRecordedScrapeGivesItsOwnGauges) {
  const std::string text = test::recordedScrape(QV_SCRAPE_FIXTURE);
  // Each expected figure is the gauge's line in the text, read by the standard library.
  auto field = [&](const std::string& name) {
    const std::string key = "\n" + name + " ";
    const auto at = text.find(key);
    EXPECT_NE(at, std::string::npos) << name;
    return static_cast<uint64_t>(std::stod(text.substr(at + key.size(), text.find('\n', at + 1) - at - key.size())));
  };
  const NodeScrape s = readNodeScrape(text);
  ASSERT_TRUE(s.figures) << s.error;
  const MemorySample& m = s.figures->sample;
  EXPECT_EQ(m.totalPhys, field("node_memory_MemTotal_bytes"));
  EXPECT_EQ(m.availPhys, field("node_memory_MemAvailable_bytes"));
  EXPECT_EQ(m.totalPageFile, field("node_memory_SwapTotal_bytes"));
  EXPECT_EQ(m.availPageFile, field("node_memory_SwapFree_bytes"));
  EXPECT_EQ(m.totalVirtual, field("node_memory_CommitLimit_bytes"));
  EXPECT_EQ(m.memoryLoad, percentHalfEven(*m.totalPhys - *m.availPhys, *m.totalPhys));
  EXPECT_EQ(s.figures->identity.sysname, "Linux");
  EXPECT_FALSE(s.figures->identity.nodename.empty());
  EXPECT_FALSE(s.figures->identity.osName.empty());
  EXPECT_TRUE(s.figures->pressureWaiting);
  EXPECT_TRUE(s.figures->time);
}

}  // namespace
}  // namespace qv
