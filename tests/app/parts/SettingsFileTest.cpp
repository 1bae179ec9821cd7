#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/MonitorSettings.h"
#include "app/SettingsFileStore.h"
#include "app/modSettings.h"
#include "runtime/forms/Form.h"
#include "SettingsSupport.h"
#include "support/ScriptedHost.h"

namespace qv {
namespace {

// The settings in a file of their own: the configuration directory points at a fresh folder.
class SettingsFile : public ::testing::Test {
 protected:
  SettingsFile() {
    const char* old = std::getenv("XDG_CONFIG_HOME");
    if (old) m_oldConfig = old;
    m_hadConfig = old != nullptr;
    setenv("XDG_CONFIG_HOME", m_dir.path().toStdString().c_str(), 1);
    guard.host().screenInfo = {800, 600, 96, 96};
    setSettingsStore(nullptr);
  }
  ~SettingsFile() override {
    if (m_hadConfig) setenv("XDG_CONFIG_HOME", m_oldConfig.c_str(), 1);
    else unsetenv("XDG_CONFIG_HOME");
  }
  std::string path() const { return m_dir.path().toStdString() + "/" + SettingsFileName; }
  void writeFile(const std::string& text) { std::ofstream(path(), std::ios::binary) << text; }
  std::vector<std::string> lines() const {
    std::ifstream in(path(), std::ios::binary);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty()) out.push_back(line);
    }
    return out;
  }

  QTemporaryDir m_dir;
  std::string m_oldConfig;
  bool m_hadConfig = false;
  test::HostFixtureGuard guard;
  test::LayoutForm form;
  MonitorSettings settings;  // what the test loads, or saves
};

TEST_F(SettingsFile, NoFileGivesTheLayoutPositionAndZeroOptions) {
  settings = LoadSettings(form);
  test::expectLoadedDefaults(settings);
}

TEST_F(SettingsFile, ReadsTheLeadingIntegerOfEachValue) {
  writeFile("[Quorvane]\nTop=2010.5\nLeft=300\nOnTop=yes\nScanRate=5\nGraphOption=7\nStartMin=-1\n");
  EXPECT_EQ(LoadSettings(form), test::settingsOf(2010, 300, vbFalse, 5, 7, vbTrue));
}

TEST_F(SettingsFile, GarbageAndEmptyFilesGiveTheDefaults) {
  for (const char* text : {"", "\x01\x02 not a profile \xff\n=\n[\n", "Top=1\nScanRate=9\n"}) {
    writeFile(text);
    settings = LoadSettings(form);
    EXPECT_EQ(settings.WindowTop, 2010);
    EXPECT_EQ(settings.WindowLeft, 5115);
    EXPECT_EQ(settings.ScanRate(), 0);
  }
}

TEST_F(SettingsFile, SaveWritesTheEightKeysInOrderAndKeepsOtherSections) {
  writeFile("[Other]\nTop=1\nName=kept as it is\n");
  settings.StayOnTop = vbTrue;
  settings.setScanRate(5);
  settings.GraphOption = 4;
  SaveSettings(form, settings);
  const std::vector<std::string> expected = {
      "[Other]",     "Top=1",         "Name=kept as it is", "[Quorvane]",    "Top=2010",   "Left=5115",
      "Height=6105", "Width=5460",    "OnTop=-1",           "ScanRate=5",    "GraphOption=4", "StartMin=0",
  };
  EXPECT_EQ(lines(), expected);
}

TEST_F(SettingsFile, AHugeFileIsReadAndKeptAroundOurSection) {
  std::ostringstream text;
  for (int i = 0; i < 20000; ++i) text << "[Section" << i << "]\nKey=" << i << "\n";
  text << "[Quorvane]\nScanRate=7\n";
  writeFile(text.str());
  settings = LoadSettings(form);
  EXPECT_EQ(settings.ScanRate(), 7);
  SaveSettings(form, settings);
  const auto after = lines();
  ASSERT_EQ(after.size(), 40000u + 9u);
  EXPECT_EQ(after[0], "[Section0]");
  EXPECT_EQ(after[39999], "Key=19999");
  EXPECT_EQ(after[40000], "[Quorvane]");
  EXPECT_EQ(after[40001], "ScanRate=7");  // an existing key keeps its line
  EXPECT_EQ(after[40002], "Top=2010");
  EXPECT_EQ(after[40008], "StartMin=0");
}

TEST_F(SettingsFile, AnUnusableFolderGoesUnnoticed) {
  // The configuration "folder" is a plain file: nothing can be made inside it, whoever runs this.
  const std::string blocker = m_dir.path().toStdString() + "/not-a-folder";
  std::ofstream(blocker) << "x";
  setenv("XDG_CONFIG_HOME", blocker.c_str(), 1);
  settings.setScanRate(5);
  EXPECT_NO_THROW(SaveSettings(form, settings));
  EXPECT_NO_THROW(settings = LoadSettings(form));
  EXPECT_EQ(settings.WindowTop, 2010);
  EXPECT_EQ(settings.ScanRate(), 0);
}

TEST_F(SettingsFile, ASaveKeepsWhatAnotherProgramChangedMeanwhile) {
  writeFile("[Quorvane]\nTop=2010\nLeft=5115\nOnTop=0\nScanRate=5\nGraphOption=2\nStartMin=0\n");
  settings = LoadSettings(form);
  // While the program runs, an editor sets the scan rate and adds a section; the user picks graph 3.
  writeFile("[Quorvane]\nTop=2010\nLeft=5115\nOnTop=0\nScanRate=30\nGraphOption=2\nStartMin=0\n[Editor]\nNote=1\n");
  settings.GraphOption = 3;
  SaveSettings(form, settings);
  const std::vector<std::string> expected = {"[Quorvane]", "Top=2010",     "Left=5115",  "OnTop=0",
                                             "ScanRate=30", "GraphOption=3", "StartMin=0", "Height=6105",
                                             "Width=5460", "[Editor]",      "Note=1"};
  EXPECT_EQ(lines(), expected);
}

TEST_F(SettingsFile, TwoInstancesClosingKeepBothUsersChanges) {
  writeFile("[Quorvane]\nTop=2010\nLeft=5115\nOnTop=0\nScanRate=5\nGraphOption=2\nStartMin=0\n");
  // Two programs with stores of their own load the same file, each user changes one option.
  SettingsFileStore first(SettingsFileName), second(SettingsFileName);
  setSettingsStore(&first);
  settings = LoadSettings(form);
  setSettingsStore(&second);
  settings = LoadSettings(form);
  setSettingsStore(&first);
  settings.setScanRate(12);
  settings.GraphOption = 2;
  SaveSettings(form, settings);
  setSettingsStore(&second);
  settings.setScanRate(5);
  settings.GraphOption = 4;
  SaveSettings(form, settings);
  setSettingsStore(nullptr);
  settings = LoadSettings(form);
  EXPECT_EQ(settings.ScanRate(), 12);
  EXPECT_EQ(settings.GraphOption, 4);
}

TEST_F(SettingsFile, SavedSettingsReadBack) {
  form.Move(4000, 1000);
  const MonitorSettings saved = test::settingsOf(1000, 4000, vbTrue, 12, 3, vbTrue);
  SaveSettings(form, saved);
  test::LayoutForm fresh;
  EXPECT_EQ(LoadSettings(fresh), saved);
}

}  // namespace
}  // namespace qv
