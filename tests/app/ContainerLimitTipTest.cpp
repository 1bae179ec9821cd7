// The physical figures' tips inside a container: which limit they follow, on the running window.
#include "AppTestSupport.h"
#include "app/ContainerLimitTip.h"
#include "app/FigureText.h"

namespace qv::test {
namespace {

class ContainerLimitTipTest : public AppTest {
 protected:
  ContainerLimitTipTest() { setFigureFormat({",", "."}); }
};

TEST_F(ContainerLimitTipTest, PhysicalFiguresSayWhichLimitTheyFollow) {
  // A 16 MiB container limit on a 64 MiB machine; the monitor's figures are the limit's.
  memory.figures.totalPhys = 16 * 1024 * 1024;
  memory.figures.availPhys = 4 * 1024 * 1024;
  memory.figures.memoryLoad = 75;
  memory.figures.limitedBy = ContainerLimit{16 * 1024 * 1024, "/docker/4f2a", "memory.max", 64 * 1024 * 1024};
  Main& form = start();
  const std::string line = "\nWithin the limit of 16.0 MiB that memory.max sets on /docker/4f2a; the machine has 64.0 MiB";
  EXPECT_EQ(form.Scan[0].ToolTipText(), "4,194,304 bytes = 4.0 MiB" + line);    // free physical
  EXPECT_EQ(form.Scan[3].ToolTipText(), "16,777,216 bytes = 16.0 MiB" + line);  // total physical
  EXPECT_EQ(form.Scan[6].ToolTipText(), "12,582,912 bytes = 12.0 MiB" + line);  // used physical
  EXPECT_EQ(form.Meter[0].ToolTipText(), "75 % in use" + line);
  EXPECT_EQ(form.Meter[1].ToolTipText(), "75 % in use: 12.0 of 16.0 MiB" + line);
  // The virtual and paging figures are no container's; what a screen reader reads stays the figure.
  EXPECT_EQ(form.Scan[4].ToolTipText().find("Within"), std::string::npos);
  EXPECT_EQ(form.Meter[2].ToolTipText().find("Within"), std::string::npos);
  EXPECT_EQ(form.Scan[0].AccessibleValue(), "4,194,304 bytes = 4.0 MiB");

  // Out of the container, the next refresh drops the line.
  memory.figures.limitedBy.reset();
  advance(2000);
  EXPECT_EQ(form.Scan[3].ToolTipText(), "16,777,216 bytes = 16.0 MiB");
}

TEST(ContainerLimitTip, KeepsTheTipOutsideAContainerAndOfOtherFigures) {
  const ContainerLimit limit{1024, "", "memory.limit_in_bytes", 2048};
  EXPECT_EQ(withContainerLimit("tip", mem::TotalPhys, std::nullopt), "tip");
  EXPECT_EQ(withContainerLimit("tip", mem::TotalPageFile, limit), "tip");
  EXPECT_EQ(withContainerLimit("tip", mem::TotalPhys, limit, {",", "."}),
            "tip\nWithin the limit of 1.0 KiB that memory.limit_in_bytes sets on this cgroup; the machine has 2.0 KiB");
}

}  // namespace
}  // namespace qv::test
