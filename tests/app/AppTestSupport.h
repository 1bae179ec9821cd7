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
#include "platform/winapi/SystemFacts.h"
#include "support/ScriptedHost.h"
#include "widgets/lcd/CLCD.h"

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

// A machine of fixed facts behind the Windows stand-ins, for what calls modSysInfo itself: 32 MiB of
// physical memory with availPhys free, no swap, a 128 TiB address space with 1 GiB mapped.
class FixedMachine : public SystemFacts {
 public:
  explicit FixedMachine(uint64_t availPhys = 8388608) : m_availPhys(availPhys) {}
  MemoryFacts memory() const override {
    MemoryFacts m;
    m.memTotal = 33554432;
    m.memAvailable = m_availPhys;
    m.swapTotal = 0;
    m.swapFree = 0;
    m.mappedSize = uint64_t{1} << 30;
    m.addressSpace = uint64_t{1} << 47;
    return m;
  }
  std::optional<KernelFacts> kernel() const override { return KernelFacts{"Linux", "6.1.0", "x86_64"}; }
  uint32_t processorsOnline() const override { return 2; }
  std::optional<UserFacts> user() const override { return UserFacts{"ada", "Ada Owner,,,", "/home/ada"}; }
  std::optional<std::string> environment(const std::string&) const override { return std::nullopt; }
  std::string thousandsSeparator() const override { return ","; }

 private:
  uint64_t m_availPhys;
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

// The pixels a fresh readout, set up by setUp, draws into a box of the same place and size as like
// after `sets` caption sets of text: what the monitor's own readout must show.
Surface readoutPixels(const PictureBox& like, const std::function<void(CLCD&)>& setUp, const std::string& text,
                      int sets = 1);

}  // namespace qv::test
