#pragma once
// Shared fixtures of the monitor's tests: fixed probe figures that count their calls, and a fresh
// program state (host, globals, graph, settings folder) for every test.
#include <QTemporaryDir>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "app/Globals.h"
#include "app/Main.h"
#include "app/SystemProbes.h"
#include "app/modGraph.h"
#include "support/ScriptedHost.h"

namespace qv::test {

class FakeProbes : public SystemProbes {
 public:
  std::string totalPhys = "33554432", availPhys = "8388608";
  std::string totalVirtual = "2147352576", availVirtual = "2000000000";
  std::string totalPage = "0", availPage = "0";  // no paging file
  std::string memoryLoad = "37";
  int memoryCalls = 0;
  std::function<void()> onMemoryProbe;  // runs inside every memory probe

  std::string GetTotalPhys(VBool) override { return memory(totalPhys); }
  std::string GetAvailPhys(VBool) override { return memory(availPhys); }
  std::string GetTotalVirtual(VBool) override { return memory(totalVirtual); }
  std::string GetAvailVirtual(VBool) override { return memory(availVirtual); }
  std::string GetTotalPageFile(VBool) override { return memory(totalPage); }
  std::string GetAvailPageFile(VBool) override { return memory(availPage); }
  std::string GetMemoryLoad() override { return memory(memoryLoad); }
  std::string GetRegisteredOwner() override { return "Ada Owner"; }
  std::string GetRegisteredOrganization() override { return "Not listed..."; }
  std::string GetProcessorName() override { return "2  Pentium  Processor"; }
  std::string GetPlatformName() override { return "Linux"; }
  std::string GetBuildText() override { return "Build:  5"; }
  std::string GetVersionText() override { return "Version:  6.01"; }

 private:
  std::string memory(const std::string& figure) {
    ++memoryCalls;
    if (onMemoryProbe) onMemoryProbe();
    return figure;
  }
};

class AppTest : public ::testing::Test {
 protected:
  AppTest() {
    setenv("XDG_CONFIG_HOME", m_config.path().toUtf8().constData(), 1);
    resetGlobals();
    resetGraph();
    setSystemProbes(&probes);
  }
  ~AppTest() override {
    main.reset();
    setSystemProbes(nullptr);
    resetGlobals();
  }
  ScriptedHost& host() { return guard.host(); }
  void setDpi(double dpi) { host().screenInfo.dpiX = host().screenInfo.dpiY = dpi; }
  // Writes the settings file the program reads at start-up.
  void writeSettings(const std::string& text);
  Main& start() {
    main = std::make_unique<Main>();
    main->Load();
    if (isTrue(MainShown)) main->Show();
    return *main;
  }
  void advance(int64_t ms) { host().virtualClock.advance(ms); }

  HostFixtureGuard guard;
  FakeProbes probes;
  std::unique_ptr<Main> main;

 private:
  QTemporaryDir m_config;
};

}  // namespace qv::test
