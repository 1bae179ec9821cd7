#include "RobustnessSupport.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/modGraph.h"
#include "runtime/forms/App.h"

namespace qv::test {

std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::string> folderEntries(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

StartState startState() {
  return {WindowTop, WindowLeft, StayOnTop, StartMinimized, ScanRate, GraphOption};
}

std::ostream& operator<<(std::ostream& out, const StartState& s) {
  return out << "top " << s.windowTop << " left " << s.windowLeft << " on top " << s.stayOnTop << " minimized "
             << s.startMinimized << " scan " << s.scanRate << " graph " << s.graphOption;
}

MonitorTest::MonitorTest() { setConfigHome(configFolder()); }

MonitorTest::~MonitorTest() { main.reset(); }

void MonitorTest::setConfigHome(const std::string& folder) { setenv("XDG_CONFIG_HOME", folder.c_str(), 1); }

Main& MonitorTest::restart() {
  main.reset();
  resetGlobals();
  resetGraph();
  return start();
}

void MonitorTest::unload() {
  ASSERT_TRUE(main);
  const int quits = host().quitCalls;
  EXPECT_NO_THROW(main->Unload());
  EXPECT_EQ(host().quitCalls, quits + 1) << "the window did not close";
}

void MonitorTest::expectSensibleStart(Main& form) {
  EXPECT_TRUE(host().messageBoxes.empty());
  EXPECT_TRUE(isTrue(MainShown));
  EXPECT_TRUE(form.Visible());
  EXPECT_TRUE(form.Timer1.Enabled());
  EXPECT_GE(form.Timer1.Interval(), 1000);
  EXPECT_LE(form.Timer1.Interval(), 60000);
  EXPECT_GE(GraphOption, 1);
  EXPECT_LE(GraphOption, 4);
  EXPECT_TRUE(StayOnTop == vbTrue || StayOnTop == vbFalse) << StayOnTop;
  EXPECT_EQ(form.Check1.Value(), isTrue(StayOnTop) ? 1 : 0);
  EXPECT_TRUE(StartMinimized == vbTrue || StartMinimized == vbFalse) << StartMinimized;
  // The title bar is where the user can take hold of it.
  EXPECT_GE(form.Top(), 0);
  EXPECT_LT(form.Top(), Screen::Height());
  EXPECT_GT(form.Left() + form.Width(), 0);
  EXPECT_LT(form.Left(), Screen::Width());
  // The cycle runs.
  const int32_t pos = GraphPos;
  const int calls = machine.memoryCalls;
  EXPECT_NO_THROW(advance(form.Timer1.Interval()));
  EXPECT_EQ(GraphPos, (pos + form.Timer1.Interval() / 100) % 118);
  if (&systemFacts() == &machine) {
    EXPECT_GT(machine.memoryCalls, calls);
  }
  EXPECT_TRUE(host().messageBoxes.empty());
}

}  // namespace qv::test
