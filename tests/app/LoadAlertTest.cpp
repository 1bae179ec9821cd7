// When a high load or pressure raises an alert: a run of refreshes at or above the threshold, once
// per crossing, re-armed only below threshold - 5 (or half the threshold, where that is less).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LoadAlert.h"

namespace qv::test {
namespace {

// The loads fed one per refresh, and the refreshes ('!') that give an alert.
struct AlertCase {
  const char* name;
  int threshold, count;
  std::vector<double> loads;
  std::string alerts;
};

TEST(LoadAlert, TableOfRuns) {
  const AlertCase cases[] = {
      {"below never", 90, 3, {89, 89, 89, 89}, "...."},
      {"three in a row", 90, 3, {90, 95, 100, 100, 100}, "..!.."},
      {"a dip breaks the run", 90, 3, {90, 91, 89, 90, 91, 92}, ".....!"},
      {"once per crossing", 90, 2, {95, 95, 95, 95, 95, 95}, ".!...."},
      {"a dip not below 85 keeps it quiet", 90, 2, {95, 95, 85, 95, 95, 95}, ".!...."},
      {"below 85 re-arms", 90, 2, {95, 95, 84, 95, 95}, ".!..!"},
      {"count 1 alerts at once", 90, 1, {90, 84, 90}, "!.!"},
      {"low threshold", 10, 2, {10, 10, 4, 10, 10}, ".!..!"},
      {"100 needs a full load", 100, 1, {99, 100, 94, 100}, ".!.!"},
      {"a pressure's fraction counts", 10, 1, {9.99, 10.0, 5.01, 10.5, 4.99, 10}, ".!...!"},
      {"threshold 4 re-arms below 2", 4, 1, {4, 2, 4, 1.9, 4}, "!...!"},
      {"threshold 1 re-arms below 0.5", 1, 1, {1, 0.5, 1, 0, 1}, "!...!"},
  };
  for (const AlertCase& c : cases) {
    LoadAlert alert(c.threshold, c.count);
    std::string got;
    for (double load : c.loads) got += alert.feed(load) ? '!' : '.';
    EXPECT_EQ(got, c.alerts) << c.name;
  }
}

TEST(LoadAlert, NewSettingsStartTheWatchAfresh) {
  LoadAlert alert(90, 2);
  EXPECT_FALSE(alert.feed(95));
  EXPECT_TRUE(alert.feed(95));
  EXPECT_FALSE(alert.feed(95));
  alert.setThreshold(80);  // a new threshold is a new crossing
  EXPECT_FALSE(alert.feed(95));
  EXPECT_TRUE(alert.feed(95));
  alert.setCount(3);  // a new count keeps the alert given, and restarts the run
  EXPECT_FALSE(alert.feed(95));
  EXPECT_FALSE(alert.feed(74));
  EXPECT_FALSE(alert.feed(95));
  EXPECT_FALSE(alert.feed(95));
  EXPECT_TRUE(alert.feed(95));
}

TEST(LoadAlert, OutOfRangeSettingsAreBroughtIn) {
  EXPECT_EQ(LoadAlert(0, 0).threshold(), 1);
  EXPECT_EQ(LoadAlert(0, 0).count(), 1);
  EXPECT_EQ(LoadAlert(150, 5).threshold(), 100);
}

}  // namespace
}  // namespace qv::test
