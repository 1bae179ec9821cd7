#include "runtime/linux/CgroupReader.h"

#include <algorithm>

#include "runtime/linux/KernelText.h"
#include "runtime/linux/PressureText.h"
#include "runtime/linux/WholeFile.h"

namespace qv {

namespace {

// v1's "no limit" is the largest page count the kernel keeps, times the page size: just below 2^63.
// Nothing real comes near 2^62 bytes.
constexpr uint64_t kV1Unlimited = uint64_t{1} << 62;

// Splits text at the first sep: the part before it is returned, text keeps the rest.
std::string_view takeUntil(std::string_view& text, char sep) {
  const size_t at = text.find(sep);
  const auto part = text.substr(0, at);
  text = at == std::string_view::npos ? std::string_view{} : text.substr(at + 1);
  return part;
}

bool listHas(std::string_view list, std::string_view item) {
  while (!list.empty()) {
    if (takeUntil(list, ',') == item) return true;
  }
  return false;
}

bool wordsHave(std::string_view words, std::string_view word) {
  while (!words.empty()) {
    skipBlanks(words);
    size_t end = 0;
    while (end < words.size() && words[end] != ' ' && words[end] != '\t' && words[end] != '\n') ++end;
    if (words.substr(0, end) == word) return true;
    words.remove_prefix(std::min(words.size(), end + 1));
  }
  return false;
}

struct Mount {
  std::string root;   // the folder of the hierarchy that is mounted there
  std::string point;  // where, under sysRoot
};

// A mount point under /sys is looked for under sysRoot, so a fixture tree stands for the machine.
std::string underSysRoot(const std::string& point, const std::string& sysRoot) {
  if (point == "/sys" || point.rfind("/sys/", 0) == 0) return sysRoot + point.substr(4);
  return point;
}

// The v1 memory mount and the v2 mount of mountinfo's text.
void mountsOf(std::string_view mountinfo, const std::string& sysRoot, std::optional<Mount>& v1Memory,
              std::optional<Mount>& v2) {
  std::string_view line;
  while (nextLine(mountinfo, line)) {
    // id parent major:minor root point options [optional fields] - type source superoptions
    const size_t dash = line.find(" - ");
    if (dash == std::string_view::npos) continue;
    std::string_view head = line.substr(0, dash);
    std::string_view tail = line.substr(dash + 3);
    std::string_view fields[5];
    for (auto& field : fields) field = takeUntil(head, ' ');
    const auto type = takeUntil(tail, ' ');
    takeUntil(tail, ' ');  // source
    const auto superOptions = tail;
    if (fields[3].empty() || fields[4].empty()) continue;
    Mount mount{unescapedPath(fields[3]), underSysRoot(unescapedPath(fields[4]), sysRoot)};
    if (type == "cgroup" && !v1Memory && listHas(superOptions, "memory")) {
      v1Memory = std::move(mount);
    } else if (type == "cgroup2" && !v2) {
      v2 = std::move(mount);
    }
  }
}

// The folder of the cgroup at path in a hierarchy mounted as mount: the mount's own root taken off
// the path (a container sees its own cgroup as the mount's root).
CgroupLocation locationIn(const Mount& mount, CgroupVersion version, std::string_view path) {
  std::string_view inside = path;
  if (mount.root != "/" && inside.substr(0, mount.root.size()) == mount.root &&
      (inside.size() == mount.root.size() || inside[mount.root.size()] == '/'))
    inside.remove_prefix(mount.root.size());
  std::string folder = mount.point;
  if (!inside.empty() && inside != "/") {
    if (inside.front() != '/') folder += '/';
    folder += inside;
  }
  return {version, std::string(path), std::move(folder), mount.point};
}

std::optional<std::string> fileText(const std::string& path) { return readWholeFile(path); }

// The parent of a cgroup path ("/a/b" -> "/a", "/a" -> "/").
std::string parentPath(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == 0 || slash == std::string::npos ? std::string("/") : path.substr(0, slash);
}

}  // namespace

std::optional<CgroupLocation> memoryCgroupOf(std::string_view cgroupText, std::string_view mountinfoText,
                                             const std::string& sysRoot) {
  std::optional<std::string_view> v1Path, v2Path;
  std::string_view line;
  while (nextLine(cgroupText, line)) {
    const auto id = takeUntil(line, ':');
    if (line.find(':') == std::string_view::npos) continue;
    const auto controllers = takeUntil(line, ':');
    if (line.empty() || line.front() != '/') continue;
    if (id == "0" && controllers.empty()) {
      if (!v2Path) v2Path = line;
    } else if (listHas(controllers, "memory")) {
      if (!v1Path) v1Path = line;
    }
  }
  std::optional<Mount> v1Mount, v2Mount;
  mountsOf(mountinfoText, sysRoot, v1Mount, v2Mount);
  if (v1Path && v1Mount) return locationIn(*v1Mount, CgroupVersion::V1, *v1Path);
  if (v2Path && v2Mount) {
    // The unified hierarchy holds the memory controller only where its root offers it.
    const auto controllers = fileText(v2Mount->point + "/cgroup.controllers");
    if (controllers && wordsHave(*controllers, "memory")) return locationIn(*v2Mount, CgroupVersion::V2, *v2Path);
  }
  return std::nullopt;
}

std::optional<uint64_t> cgroupLimitOf(std::string_view text, CgroupVersion version) {
  const auto value = wholeNumber(text);
  if (!value) return std::nullopt;  // "max" and garbled text alike
  if (version == CgroupVersion::V1 && *value >= kV1Unlimited) return std::nullopt;
  return value;
}

CgroupEvents cgroupEventsOf(std::string_view text, CgroupVersion version) {
  CgroupEvents events;
  events.oomKill = keyedValue(text, "oom_kill");
  if (version == CgroupVersion::V2) {
    events.oom = keyedValue(text, "oom");
    events.max = keyedValue(text, "max");
    events.high = keyedValue(text, "high");
  }
  return events;
}

std::optional<std::string_view> CgroupFiles::read(const std::string& path) {
  if (!m_kept) {
    auto text = readWholeFile(path);
    if (!text) return std::nullopt;
    m_text = std::move(*text);
    return std::string_view(m_text);
  }
  // A handful of files: a look along the list costs less than a map.
  for (auto& file : m_open)
    if (file->path() == path) return file->read();
  m_open.push_back(std::make_unique<ProcFile>(path));
  return m_open.back()->read();
}

CgroupDetails cgroupDetailsAt(const CgroupLocation& location, CgroupReading reading) {
  CgroupFiles files;
  return cgroupDetailsAt(location, reading, files);
}

CgroupDetails cgroupDetailsAt(const CgroupLocation& location, CgroupReading reading, CgroupFiles& files) {
  const auto fileNumber = [&](const std::string& path) {
    const auto text = files.read(path);
    return text ? wholeNumber(*text) : std::nullopt;
  };
  const bool v2 = location.version == CgroupVersion::V2;
  CgroupDetails details;
  details.version = location.version;
  details.path = location.path;
  details.folder = location.folder;
  details.usage = fileNumber(location.folder + (v2 ? "/memory.current" : "/memory.usage_in_bytes"));

  // Up from the cgroup to the mount's root, the lowest limit wins; an equal one higher up does not
  // take its place, so the path named is the nearest that sets it.
  std::string folder = location.folder;
  std::string path = location.path;
  for (;;) {
    const auto keepTighter = [&](const char* file, std::optional<uint64_t>& tightest, std::string& where) {
      const auto text = files.read(folder + file);
      const auto limit = text ? cgroupLimitOf(*text, location.version) : std::nullopt;
      if (limit && (!tightest || *limit < *tightest)) {
        tightest = limit;
        where = path;
      }
    };
    keepTighter(v2 ? "/memory.max" : "/memory.limit_in_bytes", details.limit, details.limitPath);
    if (v2) keepTighter("/memory.high", details.high, details.highPath);
    if (folder.size() <= location.mountFolder.size() || path == "/") break;
    folder.resize(folder.rfind('/'));
    path = parentPath(path);
  }

  if (const auto stat = files.read(location.folder + "/memory.stat")) {
    details.fileCache = v2 ? keyedValue(*stat, "file") : keyedValue(*stat, "total_cache");
    if (!details.fileCache && !v2) details.fileCache = keyedValue(*stat, "cache");
  }
  if (reading == CgroupReading::Everything) {
    if (const auto events = files.read(location.folder + (v2 ? "/memory.events" : "/memory.oom_control")))
      details.events = cgroupEventsOf(*events, location.version);
    if (v2) {
      if (const auto pressure = files.read(location.folder + "/memory.pressure")) {
        details.pressure = pressureOf(*pressure);
      }
    }
  }
  return details;
}

std::optional<CgroupDetails> readMemoryCgroup(const std::string& procRoot, const std::string& sysRoot,
                                              const std::string& procPid, CgroupReading reading) {
  const auto cgroup = fileText(procRoot + "/" + procPid + "/cgroup");
  const auto mountinfo = fileText(procRoot + "/" + procPid + "/mountinfo");
  if (!cgroup || !mountinfo) return std::nullopt;
  const auto location = memoryCgroupOf(*cgroup, *mountinfo, sysRoot);
  if (!location) return std::nullopt;
  return cgroupDetailsAt(*location, reading);
}

MemoryCgroupReader::MemoryCgroupReader(std::string procRoot, std::string sysRoot)
    : m_procRoot(std::move(procRoot)), m_sysRoot(std::move(sysRoot)), m_cgroup(m_procRoot + "/self/cgroup") {}

std::optional<CgroupDetails> MemoryCgroupReader::read(CgroupReading reading) {
  const auto text = m_cgroup.read();
  if (!text) return std::nullopt;
  if (!m_located || *text != m_lastCgroupText) {
    m_lastCgroupText.assign(*text);
    const auto mountinfo = fileText(m_procRoot + "/self/mountinfo");
    m_location = mountinfo ? memoryCgroupOf(m_lastCgroupText, *mountinfo, m_sysRoot) : std::nullopt;
    m_located = mountinfo.has_value();
    m_files.forget();
  }
  if (!m_location) return std::nullopt;
  return cgroupDetailsAt(*m_location, reading, m_files);
}

}  // namespace qv
