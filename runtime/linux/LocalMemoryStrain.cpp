#include "runtime/linux/LocalMemoryStrain.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>

#include "runtime/linux/CgroupReader.h"
#include "runtime/linux/DesktopEntries.h"
#include "runtime/linux/KernelLogReader.h"
#include "runtime/linux/KernelText.h"
#include "runtime/linux/KillWakeups.h"
#include "runtime/linux/PressureText.h"
#include "runtime/linux/ProcFile.h"
#include "runtime/linux/WholeFile.h"

namespace qv {

namespace {

bool isFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The names in a folder, "." and ".." left out; empty where it cannot be read.
std::vector<std::string> folderNames(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(dir);
  return names;
}

// A kernel counter as the signed figure the watch compares, saturated.
std::optional<int64_t> counter(const std::optional<uint64_t>& value) {
  if (!value) return std::nullopt;
  return static_cast<int64_t>(std::min<uint64_t>(*value, INT64_MAX));
}

std::optional<int64_t> oomKillsOf(std::string_view text) { return counter(keyedValue(text, "oom_kill")); }

bool allDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

struct LocalMemoryStrain::Files {
  explicit Files(const StrainPlaces& places, const std::string& userService, const std::string& ownV1)
      : vmstat(places.procRoot + "/vmstat"),
        userEvents(userService.empty() ? std::string() : userService + "/memory.events"),
        ownOomControl(ownV1.empty() ? std::string() : ownV1 + "/memory.oom_control"),
        pressure(places.procRoot + "/pressure/memory"),
        kmsg(places.kernelLog),
        syslog(places.syslog) {}
  // The kernel's own log, else the syslog's copy; the first that opens.
  KernelLogReader& log() { return kmsg.open() || !syslog.open() ? kmsg : syslog; }
  ProcFile vmstat;
  ProcFile userEvents;
  ProcFile ownOomControl;
  ProcFile pressure;
  KernelLogReader kmsg;
  KernelLogReader syslog;
};

LocalMemoryStrain::LocalMemoryStrain(StrainPlaces places)
    : m_places(std::move(places)), m_uid(m_places.uid.value_or(static_cast<uint32_t>(::getuid()))) {
  // cgroup v2 is at the cgroup root, or beside the v1 controllers (a hybrid machine); the user's
  // service manager counts every kill among the user's apps where it has the memory controller.
  const std::string uid = std::to_string(m_uid);
  for (const char* root : {"/fs/cgroup", "/fs/cgroup/unified"}) {
    const std::string folder = m_places.sysRoot + root + "/user.slice/user-" + uid + ".slice/user@" + uid + ".service";
    if (isFile(folder + "/memory.events")) {
      m_userService = folder;
      break;
    }
  }
  // The monitor's own memory cgroup, where it is a v1 one: v2 tells its kills through the user's.
  const auto cgroup = readWholeFile(m_places.procRoot + "/self/cgroup");
  const auto mounts = readWholeFile(m_places.procRoot + "/self/mountinfo");
  if (cgroup && mounts) {
    const auto own = memoryCgroupOf(*cgroup, *mounts, m_places.sysRoot);
    if (own && own->version == CgroupVersion::V1 && isFile(own->folder + "/memory.oom_control")) m_ownV1 = own->folder;
  }
  m_files = std::make_unique<Files>(m_places, m_userService, m_ownV1);
}

LocalMemoryStrain::~LocalMemoryStrain() {
  const int log = m_files->log().descriptor();
  for (int fd : m_wakeups)
    if (fd != log) closeDescriptor(fd);
}

KillCounts LocalMemoryStrain::killCounts() {
  KillCounts counts;
  if (const auto text = m_files->vmstat.read()) counts.system = counter(vmCountersOf(*text).oomKill);
  if (!m_userService.empty())
    if (const auto text = m_files->userEvents.read()) counts.userService = oomKillsOf(*text);
  if (!m_ownV1.empty())
    if (const auto text = m_files->ownOomControl.read()) counts.ownCgroup = oomKillsOf(*text);
  return counts;
}

bool LocalMemoryStrain::kernelLogReadable() { return m_files->log().open(); }

std::vector<LoggedKill> LocalMemoryStrain::newLoggedKills() { return m_files->log().take(); }

std::vector<UnitKills> LocalMemoryStrain::appUnitKills() {
  std::vector<UnitKills> units;
  if (m_userService.empty()) return units;
  // The apps' units are in app.slice, or one slice further down (app-gnome.slice, say).
  auto addUnits = [&](const std::string& folder, auto& self, int depth) -> void {
    for (const std::string& name : folderNames(folder)) {
      const std::string path = folder + "/" + name;
      if (name.ends_with(".slice") && depth == 0) {
        self(path, self, 1);
      } else if (name.ends_with(".scope") || name.ends_with(".service")) {
        const auto text = readWholeFile(path + "/memory.events");
        const auto kills = text ? oomKillsOf(*text) : std::nullopt;
        if (kills) units.push_back({name, *kills});
      }
    }
  };
  addUnits(m_userService + "/app.slice", addUnits, 0);
  return units;
}

std::vector<ProcessFootprint> LocalMemoryStrain::userProcesses(size_t atMost) {
  std::vector<ProcessFootprint> processes;
  const int64_t page = ::sysconf(_SC_PAGESIZE) > 0 ? ::sysconf(_SC_PAGESIZE) : 4096;
  // One pass of the resident sizes (statm alone), then the names of the largest only.
  for (const std::string& name : folderNames(m_places.procRoot)) {
    if (!allDigits(name)) continue;
    const std::string folder = m_places.procRoot + "/" + name;
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || info.st_uid != m_uid) continue;
    // A process may end while it is read: then it is passed over.
    const auto statm = readWholeFile(folder + "/statm");
    if (!statm) continue;
    const std::string_view figures = *statm;
    const size_t blank = figures.find(' ');
    if (blank == std::string_view::npos) continue;
    int64_t pages = 0;
    const std::string_view resident = figures.substr(blank + 1);
    if (std::from_chars(resident.data(), resident.data() + resident.size(), pages).ec != std::errc()) continue;
    int64_t pid = 0;
    std::from_chars(name.data(), name.data() + name.size(), pid);
    processes.push_back({pid, {}, pages > INT64_MAX / page ? INT64_MAX : pages * page});
  }
  const auto largest = [](const ProcessFootprint& a, const ProcessFootprint& b) { return a.residentBytes > b.residentBytes; };
  const size_t kept = std::min(atMost, processes.size());
  std::partial_sort(processes.begin(), processes.begin() + static_cast<std::ptrdiff_t>(kept), processes.end(), largest);
  processes.resize(kept);
  std::vector<ProcessFootprint> named;
  for (ProcessFootprint& process : processes) {
    auto comm = readWholeFile(m_places.procRoot + "/" + std::to_string(process.pid) + "/comm");
    if (!comm) continue;
    if (!comm->empty() && comm->back() == '\n') comm->pop_back();
    process.name = std::move(*comm);
    named.push_back(std::move(process));
  }
  return named;
}

std::optional<std::string> LocalMemoryStrain::desktopEntryName(const std::string& appId) {
  if (!m_places.dataFolders) m_places.dataFolders = desktopDataFolders();
  return appNameOf(appId, *m_places.dataFolders);
}

std::vector<int> LocalMemoryStrain::wakeDescriptors() {
  if (m_wakeupsOpened) return m_wakeups;
  m_wakeupsOpened = true;
  if (!m_userService.empty())
    if (const int fd = watchFileChanges(m_userService + "/memory.events"); fd >= 0) m_wakeups.push_back(fd);
  if (!m_ownV1.empty())
    if (const int fd = oomEventOfV1Cgroup(m_ownV1); fd >= 0) m_wakeups.push_back(fd);
  // The kernel's log says it has a new record the same way; it wakes rarely, and names the victim.
  // A plain file is always readable: a watch on its changes says when it has news.
  KernelLogReader& log = m_files->log();
  if (log.open() && log.isDevice()) {
    m_wakeups.push_back(log.descriptor());
  } else if (log.open()) {
    m_logWatch = watchFileChanges(log.path());
    if (m_logWatch >= 0) m_wakeups.push_back(m_logWatch);
  }
  return m_wakeups;
}

bool LocalMemoryStrain::drain(int fd) {
  // The log's records are read, not thrown away: they name the kills.
  KernelLogReader& log = m_files->log();
  if (fd == m_logWatch) drainDescriptor(fd);
  if (fd == m_logWatch || fd == log.descriptor()) return log.pull() > 0;
  drainDescriptor(fd);
  return true;
}

std::optional<double> LocalMemoryStrain::pressureSomeAvg10() {
  const auto text = m_files->pressure.read();
  if (!text) return std::nullopt;
  const Pressure pressure = pressureOf(*text);
  if (!pressure.some) return std::nullopt;
  return pressure.some->avg10;
}

namespace {
class DefaultStrain final : public MemoryStrainSource {
  // Made at the first use only, so that a program that never asks opens nothing.
  LocalMemoryStrain& local() {
    static LocalMemoryStrain strain;
    return strain;
  }

 public:
  KillCounts killCounts() override { return local().killCounts(); }
  bool kernelLogReadable() override { return local().kernelLogReadable(); }
  std::vector<LoggedKill> newLoggedKills() override { return local().newLoggedKills(); }
  std::vector<UnitKills> appUnitKills() override { return local().appUnitKills(); }
  std::vector<ProcessFootprint> userProcesses(size_t atMost) override { return local().userProcesses(atMost); }
  std::optional<std::string> desktopEntryName(const std::string& appId) override { return local().desktopEntryName(appId); }
  std::vector<int> wakeDescriptors() override { return local().wakeDescriptors(); }
  bool drain(int fd) override { return local().drain(fd); }
  std::optional<double> pressureSomeAvg10() override { return local().pressureSomeAvg10(); }
};
}  // namespace

MemoryStrainSource& memoryStrain() { return seamOf<MemoryStrainSource, DefaultStrain>().get(); }
MemoryStrainSource* setMemoryStrain(MemoryStrainSource* source) {
  return seamOf<MemoryStrainSource, DefaultStrain>().install(source);
}

}  // namespace qv
