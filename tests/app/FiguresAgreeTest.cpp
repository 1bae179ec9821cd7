// The figures the window shows agree with each other: the total and the physical load follow one
// rule (also where the machine gives no free figure, which the tooltips then say), and a meter's
// tooltip gives the percent the meter draws, rounded the same way.
#include "AppTestSupport.h"
#include "app/FigureText.h"

namespace qv::test {
namespace {

constexpr int64_t KiB = 1024;

class FiguresAgree : public AppTest {
 protected:
  FiguresAgree() { setFigureFormat({",", "."}); }
};

// Loads at exact halves, where a rounding through a double and the exact one part ways.
TEST_F(FiguresAgree, TheTotalAndPhysicalMetersAndTheirTipsShowOnePercent) {
  struct Case {
    uint64_t totalKiB, availableKiB;
    int64_t load;
  } cases[] = {
      {40, 17, 58},    // 57.5
      {200, 91, 54},   // 54.5
      {200, 109, 46},  // 45.5
      {400, 110, 72},  // 72.5
      {1000, 955, 4},  // 4.5
      {32768, 8192, 75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.totalKiB) + " KiB, " + std::to_string(c.availableKiB) + " available");
    memory.figures.totalPhys = c.totalKiB * KiB;
    memory.setAvailable(c.availableKiB * KiB);
    Main& form = start();
    EXPECT_EQ(state().MemStats[mem::MemoryLoad], c.load);
    EXPECT_EQ(state().MemStats[mem::PhysLoad], c.load);
    const std::string percent = std::to_string(c.load) + " %";
    EXPECT_EQ(form.Meter[0].ToolTipText(), percent + " in use");
    EXPECT_EQ(form.Meter[1].ToolTipText().substr(0, percent.size() + 7), percent + " in use");
    EXPECT_EQ(form.Meter[0].AccessibleValue(), percent);
    EXPECT_EQ(form.Meter[1].AccessibleValue(), percent);
    main.reset();
  }
}

// Neither MemAvailable nor MemFree: the free figure is 0 like every figure the machine does not
// give, both loads follow from it, and the words say that the machine does not give it. The alert
// does not take it for a high load.
TEST_F(FiguresAgree, WithoutAFreeFigureBothLoadsFollowOneRuleAndTheTipsSaySo) {
  memory.setAvailable(std::nullopt);
  memory.figures.totalPageFile = 1000 * KiB;
  memory.figures.availPageFile = 750 * KiB;
  writeSettings("[Quorvane Extras]\nAlerts=-1\nAlertRefreshes=1\nAlertThreshold=70\n");
  Main& form = start();
  EXPECT_EQ(state().MemStats[mem::AvailPhys], 0);
  EXPECT_EQ(state().MemStats[mem::MemoryLoad], 100);
  EXPECT_EQ(state().MemStats[mem::PhysLoad], 100);
  for (int i : {0, 1}) {
    SCOPED_TRACE("meter " + std::to_string(i));
    EXPECT_EQ(form.Meter[i].ToolTipText(), "Not given by this machine");
    EXPECT_EQ(form.Meter[i].AccessibleValue(), "Not given by this machine");
  }
  EXPECT_EQ(form.Scan[0].ToolTipText(), "Not given by this machine");  // free physical
  EXPECT_EQ(form.Scan[6].ToolTipText(), "Not given by this machine");  // used physical
  EXPECT_EQ(form.Scan[3].ToolTipText().substr(0, 10), "33,554,432");  // the total is given
  EXPECT_EQ(form.Meter[3].ToolTipText().substr(0, 11), "25 % in use");  // paging is given
  advance(5000);
  EXPECT_TRUE(host().notices.empty());
}

}  // namespace
}  // namespace qv::test
