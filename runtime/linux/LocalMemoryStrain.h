#pragma once
// What the machine we run on tells of memory strain: the out-of-memory kill counters (/proc/vmstat,
// the user's user@UID.service cgroup on v2, the monitor's own memory cgroup on v1), the kernel's log
// where it may be read, the user's app units and processes, the desktop entries' names and the
// memory pressure; each read under the roots it is given, so a test points it at a fixture tree.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "memory/MemoryStrain.h"
#include "runtime/pixels/Installed.h"

namespace qv {

struct StrainPlaces {
  std::string procRoot = "/proc";
  std::string sysRoot = "/sys";
  std::string kernelLog = "/dev/kmsg";
  std::string syslog = "/var/log/kern.log";  // the syslog's copy of the kernel's lines, for where kmsg is closed
  std::optional<uint32_t> uid;                    // the user whose processes and apps count; ours if empty
  std::optional<std::vector<std::string>> dataFolders;  // where desktop entries are; the XDG ones if empty
};

class LocalMemoryStrain final : public MemoryStrainSource {
 public:
  explicit LocalMemoryStrain(StrainPlaces places = {});
  ~LocalMemoryStrain() override;

  KillCounts killCounts() override;
  bool kernelLogReadable() override;
  std::vector<LoggedKill> newLoggedKills() override;
  std::vector<UnitKills> appUnitKills() override;
  std::vector<ProcessFootprint> userProcesses(size_t atMost) override;
  std::optional<std::string> desktopEntryName(const std::string& appId) override;
  std::vector<int> wakeDescriptors() override;
  bool drain(int fd) override;
  std::optional<double> pressureSomeAvg10() override;

  // The cgroup folders found: the user's service manager's (v2, with the memory controller) and the
  // monitor's own memory cgroup (v1); empty where there is none.
  const std::string& userServiceFolder() const { return m_userService; }
  const std::string& ownV1Folder() const { return m_ownV1; }

 private:
  struct Files;
  StrainPlaces m_places;
  uint32_t m_uid;
  std::string m_userService;
  std::string m_ownV1;
  std::unique_ptr<Files> m_files;
  std::vector<int> m_wakeups;  // opened at the first ask
  int m_logWatch = -1;         // the watch on a plain log file's changes
  bool m_wakeupsOpened = false;
};

// Installed.h: the local machine's unless a test installed another.
MemoryStrainSource& memoryStrain();
MemoryStrainSource* setMemoryStrain(MemoryStrainSource* source);
using ScopedMemoryStrain = Scoped<MemoryStrainSource, setMemoryStrain>;

}  // namespace qv
