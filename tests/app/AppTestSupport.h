#pragma once
// Shared fixtures of the monitor's tests: a machine of fixed figures that counts the memory reads, and a
// fresh program state (host, globals, graph, settings folder) for every test.
#include <QTemporaryDir>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "app/MonitorState.h"
#include "app/Main.h"
#include "memory/MemorySource.h"
#include "app/modGraph.h"
#include "support/FakeSystemFacts.h"
#include "support/ScriptedHost.h"
#include "widgets/lcd/CLCD.h"

namespace qv::test {

// The machine behind the identification lines in the monitor's tests: two x86_64 processors,
// release 6.1.5, owner "Ada Owner", no organisation. The settings folder comes from the process's
// environment, where the tests put it.
class AppMachine : public FakeSystemFacts {
 public:
  AppMachine();
  std::optional<std::string> environment(const std::string& name) const override;
};

// The memory the monitor shows in its tests: every sample gives the figures set here (the virtual
// ones only when asked for), and counts. At first 32 MiB of physical memory with 8 MiB free (a load of
// 75), no paging file, 2,147,352,576 bytes of address space with 2,000,000,000 free.
class FixtureMemory : public MemorySource {
 public:
  static constexpr uint64_t kPhysTotal = 33554432;
  FixtureMemory();
  MemorySample sample(SampleScope scope) override;
  // The free physical memory, and the total load with it, as a machine works it out; empty: not given.
  void setAvailable(std::optional<uint64_t> bytes);
  // Physical memory in use, in percent of the total, which is also the total memory load.
  void setLoad(int percent);

  MemorySample figures;
  int samples = 0;                 // samples taken
  std::function<void()> onSample;  // runs as each sample is taken
};

class AppTest : public ::testing::Test {
 protected:
  AppTest() {
    setenv("XDG_CONFIG_HOME", m_config.path().toUtf8().constData(), 1);
    resetGraph();
  }
  ~AppTest() override {
    main.reset();
  }
  ScriptedHost& host() { return guard.host(); }
  // The running window's state.
  MonitorState& state() { return main->state(); }
  void setDpi(double dpi) { host().screenInfo.dpiX = host().screenInfo.dpiY = dpi; }
  // Writes the settings file the program reads at start-up.
  void writeSettings(const std::string& text);
  Main& start() {
    main = std::make_unique<Main>(*source);
    main->Load();
    if (isTrue(state().MainShown)) main->Show();
    return *main;
  }
  void advance(int64_t ms) { host().virtualClock.advance(ms); }

  HostFixtureGuard guard;
  AppMachine machine;
  FixtureMemory memory;
  MemorySource* source = &memory;  // where the window's figures come from
  std::unique_ptr<Main> main;

 private:
  ScopedSystemFacts m_machineInUse{machine};
  QTemporaryDir m_config;
};

// The pixels a fresh readout, set up by setUp, draws into a box of the same place and size as like
// after `sets` caption sets of text: what the monitor's own readout must show.
Surface readoutPixels(const PictureBox& like, const std::function<void(CLCD&)>& setUp, const std::string& text,
                      int sets = 1);

}  // namespace qv::test
