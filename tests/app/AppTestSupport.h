#pragma once
// Shared fixtures of the monitor's tests: a machine of fixed figures that counts the memory reads, and a
// fresh program state (host, globals, graph, settings folder) for every test.
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/MonitorState.h"
#include "app/Main.h"
#include "memory/MemoryDetails.h"
#include "memory/MemorySource.h"
#include "memory/MemoryStrain.h"
#include "runtime/linux/LocalMemoryStrain.h"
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

// The memory strain the monitor sees in its tests: nothing at all until a test sets figures; the
// kernel's log unread, no app units, no processes, no pressure, no descriptors.
class FixtureStrain : public MemoryStrainSource {
 public:
  KillCounts killCounts() override { return counts; }
  bool kernelLogReadable() override { return logReadable; }
  std::vector<LoggedKill> newLoggedKills() override { return std::exchange(logged, {}); }
  std::vector<UnitKills> appUnitKills() override { return units; }
  std::vector<ProcessFootprint> userProcesses(size_t atMost) override {
    ++processReads;
    std::vector<ProcessFootprint> largest = processes;
    std::stable_sort(largest.begin(), largest.end(), [](const auto& a, const auto& b) { return a.residentBytes > b.residentBytes; });
    if (largest.size() > atMost) largest.resize(atMost);
    return largest;
  }
  std::optional<std::string> desktopEntryName(const std::string& appId) override {
    auto it = entries.find(appId);
    return it == entries.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  std::vector<int> wakeDescriptors() override { return descriptors; }
  bool drain(int fd) override {
    drained.push_back(fd);
    return fd != quietDescriptor;
  }
  std::optional<double> pressureSomeAvg10() override { return pressure; }

  KillCounts counts;
  bool logReadable = false;
  std::vector<LoggedKill> logged;  // what the log says at the next read
  std::vector<UnitKills> units;
  std::vector<ProcessFootprint> processes;
  int processReads = 0;
  std::map<std::string, std::string> entries;  // application id -> desktop entry name
  std::vector<int> descriptors;
  std::vector<int> drained;
  int quietDescriptor = -1;  // one whose news tells of no kill (a log's other records)
  std::optional<double> pressure;
};

// The details of the machine in the monitor's tests: every reading gives the figures set here (all of
// them, whatever parts were asked) and counts, by part, what was asked. At first nothing is given.
class FixtureDetails : public MemoryDetailsSource {
 public:
  MemoryDetails details(unsigned parts) override;
  // How many readings asked for this part (a DetailsPart).
  int reads(unsigned part) const;

  MemoryDetails figures;
  std::vector<unsigned> asked;  // the parts of each reading, in order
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
    main = std::make_unique<Main>(*source, details);
    main->Load();
    if (isTrue(state().MainShown)) main->Show();
    return *main;
  }
  void advance(int64_t ms) { host().virtualClock.advance(ms); }

  HostFixtureGuard guard;
  AppMachine machine;
  FixtureMemory memory;
  MemorySource* source = &memory;  // where the window's figures come from
  FixtureStrain strain;            // what the window hears of kills and pressure
  FixtureDetails details;          // where the Memory Details window's come from
  std::unique_ptr<Main> main;

 private:
  ScopedSystemFacts m_machineInUse{machine};
  ScopedMemoryStrain m_strainInUse{strain};
  QTemporaryDir m_config;
};

// The pixels a fresh readout, set up by setUp, draws into a box of the same place and size as like
// after `sets` caption sets of text: what the monitor's own readout must show.
Surface readoutPixels(const PictureBox& like, const std::function<void(CLCD&)>& setUp, const std::string& text,
                      int sets = 1);

}  // namespace qv::test
