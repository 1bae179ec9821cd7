#include "RobustnessSupport.h"
#include "runtime/linux/LocalMemorySource.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/modGraph.h"
#include "runtime/forms/App.h"

namespace qv::test {

std::string readBytes(const std::string& path) {
  // A file that cannot be opened reads as empty, so callers cannot tell it from an empty one.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::string& path, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are written out before
  // the caller goes on.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::string> folderEntries(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty list instead of throwing.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

StartState startState(const MonitorSettings& s) {
  return {s.WindowTop, s.WindowLeft, s.StayOnTop, s.StartMinimized, s.ScanRate(), s.GraphOption};
}

std::ostream& operator<<(std::ostream& out, const StartState& s) {
  return out << "top " << s.windowTop << " left " << s.windowLeft << " on top " << s.stayOnTop << " minimized "
             << s.startMinimized << " scan " << s.scanRate << " graph " << s.graphOption;
}

MonitorTest::MonitorTest() {
  setConfigHome(configFolder());
  // The whole way from the machine's facts: the local source reads them through the stand-ins.
  source = &localMemorySource();
}

MonitorTest::~MonitorTest() { main.reset(); }

void MonitorTest::setConfigHome(const std::string& folder) { setenv("XDG_CONFIG_HOME", folder.c_str(), 1); }

Main& MonitorTest::restart() {
  main.reset();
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
  EXPECT_TRUE(isTrue(state().MainShown));
  EXPECT_TRUE(form.Visible());
  EXPECT_TRUE(form.Timer1.Enabled());
  EXPECT_GE(form.Timer1.Interval(), 1000);
  EXPECT_LE(form.Timer1.Interval(), 60000);
  EXPECT_GE(state().settings.GraphOption, 1);
  EXPECT_LE(state().settings.GraphOption, 4);
  const MonitorSettings& s = state().settings;
  EXPECT_TRUE(s.StayOnTop == vbTrue || s.StayOnTop == vbFalse) << s.StayOnTop;
  EXPECT_EQ(form.Check1.Value(), isTrue(s.StayOnTop) ? 1 : 0);
  EXPECT_TRUE(s.StartMinimized == vbTrue || s.StartMinimized == vbFalse) << s.StartMinimized;
  // The title bar is where the user can take hold of it.
  EXPECT_GE(form.Top(), 0);
  EXPECT_LT(form.Top(), Screen::Height());
  EXPECT_GT(form.Left() + form.Width(), 0);
  EXPECT_LT(form.Left(), Screen::Width());
  // The cycle runs.
  const int32_t pos = state().GraphPos;
  const int calls = machine.memoryCalls;
  EXPECT_NO_THROW(advance(form.Timer1.Interval()));
  EXPECT_EQ(state().GraphPos, (pos + form.Timer1.Interval() / 100) % 118);
  if (&systemFacts() == &machine) {
    EXPECT_GT(machine.memoryCalls, calls);
  }
  EXPECT_TRUE(host().messageBoxes.empty());
}

}  // namespace qv::test
