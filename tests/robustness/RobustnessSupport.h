#pragma once
// Shared pieces of the robustness suites: the monitor started headless in a settings folder of the
// test's own, and the checks that what it shows and keeps is sensible.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "AppTestSupport.h"

namespace qv::test {

std::string readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::string& bytes);
std::vector<std::string> folderEntries(const std::string& folder);

// The options and position Main works with, as start-up left them.
struct StartState {
  int32_t windowTop = 0, windowLeft = 0;
  VBool stayOnTop = 0, startMinimized = 0;
  int32_t scanRate = 0;
  int16_t graphOption = 0;
  bool operator==(const StartState&) const = default;
};
StartState startState(const MonitorSettings& settings);
std::ostream& operator<<(std::ostream& out, const StartState& s);

// The monitor in a settings folder of its own (XDG_CONFIG_HOME points at it).
class MonitorTest : public AppTest {
 protected:
  MonitorTest();
  ~MonitorTest() override;
  std::string configFolder() const { return m_folder.path().toStdString(); }
  std::string settingsPath() const { return configFolder() + "/Quorvane.ini"; }
  void setConfigHome(const std::string& folder);
  // A fresh Main through its whole start-up, with the globals and graph of a fresh program.
  Main& restart();
  // Ends the window the way the user does, which saves the settings.
  void unload();
  // Start-up gave values the window can take, and the timers run.
  void expectSensibleStart(Main& form);

 private:
  QTemporaryDir m_folder;
};

}  // namespace qv::test
