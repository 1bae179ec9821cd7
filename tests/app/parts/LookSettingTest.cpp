// The look's key in the settings file: read from a section of its own, which saving the window's
// settings keeps, and which reads nothing from the window's section.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/MonitorSettings.h"
#include "app/LookSetting.h"
#include "app/modSettings.h"
#include "runtime/forms/Form.h"
#include "support/ScriptedHost.h"

namespace qv {
namespace {

class LookSettingFile : public ::testing::Test {
 protected:
  LookSettingFile() {
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) m_old = old;
    m_had = std::getenv("XDG_CONFIG_HOME") != nullptr;
    setenv("XDG_CONFIG_HOME", m_dir.path().toStdString().c_str(), 1);
    setSettingsStore(nullptr);
  }
  ~LookSettingFile() override {
    if (m_had) setenv("XDG_CONFIG_HOME", m_old.c_str(), 1);
    else unsetenv("XDG_CONFIG_HOME");
  }
  std::string path() const { return m_dir.path().toStdString() + "/" + SettingsFileName; }
  void write(const std::string& text) { std::ofstream(path(), std::ios::binary) << text; }
  std::string read() const {
    std::ifstream in(path(), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }

  QTemporaryDir m_dir;
  std::string m_old;
  bool m_had = false;
  test::HostFixtureGuard guard;
};

TEST_F(LookSettingFile, TheLookSectionChoosesAndOnlyItCounts) {
  struct Case {
    const char* file;
    Look expected;
  };
  // Section and key match whatever their case. 1 and -1 both choose Desktop, while 0 and a text
  // that is no number leave Classic.
  const Case cases[] = {
      {"", Look::Classic},
      {"[Look]\nDesktop=1\n", Look::Desktop},
      {"[look]\ndesktop=-1\n", Look::Desktop},
      {"[Look]\nDesktop=0\n", Look::Classic},
      {"[Look]\nDesktop=yes\n", Look::Classic},
      // The same key in the window's section is not the look's.
      {"[Quorvane]\nDesktop=1\n", Look::Classic},
  };
  for (const Case& c : cases) {
    write(c.file);
    EXPECT_EQ(storedLook(settingsStore()), c.expected) << c.file;
  }
}

TEST_F(LookSettingFile, SavingTheWindowsSettingsKeepsTheLookSection) {
  write("[Look]\nDesktop=1\n");
  Form form("Main");
  form.setTag("Quorvane");
  form.Move(5115, 2010);
  form.setClientSize(5460, 6105);
  SaveSettings(form, MonitorSettings{});
  const std::string text = read();
  EXPECT_EQ(text.rfind("[Look]\nDesktop=1\n", 0), 0u) << text;
  EXPECT_NE(text.find("[Quorvane]"), std::string::npos);
  EXPECT_EQ(storedLook(settingsStore()), Look::Desktop);
}

}  // namespace
}  // namespace qv
