#include "runtime/linux/ProcessScan.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>

#include "runtime/linux/KernelText.h"
#include "runtime/linux/ProcMemory.h"

namespace qv {

namespace {

// A folder of /proc named by a process id.
std::optional<int> pidOf(const char* name) {
  int pid = 0;
  const char* end = name;
  while (*end) ++end;
  const auto [stop, error] = std::from_chars(name, end, pid);
  if (error != std::errc() || stop != end || pid <= 0) return std::nullopt;
  return pid;
}

// "PID/file" in buffer, for openat under /proc.
const char* pidPath(char (&buffer)[48], int pid, std::string_view file) {
  auto [end, error] = std::to_chars(buffer, buffer + 16, pid);
  (void)error;
  *end++ = '/';
  std::copy(file.begin(), file.end(), end);
  end[file.size()] = '\0';
  return buffer;
}

// The whole of the small file fd into buffer, and fd closed; false where it cannot be read.
bool readAndClose(int fd, std::string& buffer) {
  if (buffer.size() < 4096) buffer.resize(4096);
  size_t got = 0;
  bool ok = true;
  for (;;) {
    if (got == buffer.size()) buffer.resize(buffer.size() * 2);
    const ssize_t n = ::read(fd, buffer.data() + got, buffer.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    const size_t asked = buffer.size() - got;
    got += static_cast<size_t>(n);
    // The kernel writes these files whole in one read that has room: a short read is the end, and
    // asking again only costs a call.
    if (static_cast<size_t>(n) < asked) break;
  }
  ::close(fd);
  buffer.resize(ok ? got : 0);
  return ok;
}

// The whole of a small file under the folder dir, into buffer; false where it cannot be read (the
// process went away, or is not ours to read).
bool readAt(int dir, const char* path, std::string& buffer) {
  const int fd = ::openat(dir, path, O_RDONLY | O_CLOEXEC);
  return fd >= 0 && readAndClose(fd, buffer);
}

// A snap's scope: "snap.<snap>.<app>-<id>.scope" (older snapd: "snap.<snap>.<app>.<id>.scope").
std::string snapAppOf(std::string_view unit) {
  unit.remove_prefix(5);
  const size_t dot = unit.find('.');
  if (dot == std::string_view::npos || dot == 0) return {};
  const auto snap = unit.substr(0, dot);
  auto app = unit.substr(dot + 1);
  const size_t end = app.find_first_of("-.");
  if (end == 0) return {};
  app = app.substr(0, end);
  return std::string(snap) + "_" + std::string(app);
}

// systemd escapes a '-' inside a name part as "\x2d".
std::string unescapedUnitPart(std::string_view part) {
  std::string out;
  for (size_t i = 0; i < part.size(); ++i) {
    if (part.substr(i, 4) == "\\x2d") {
      out += '-';
      i += 3;
    } else {
      out += part[i];
    }
  }
  return out;
}

// "app[-<launcher>]-<id>-<random>.scope", "app[-<launcher>]-<id>[@<random>].service".
std::string desktopAppOf(std::string_view unit) {
  std::string_view name;
  if (unit.size() > 6 && unit.substr(unit.size() - 6) == ".scope") {
    name = unit.substr(4, unit.size() - 10);
    const size_t dash = name.rfind('-');
    if (dash == std::string_view::npos) return {};
    name = name.substr(0, dash);  // the random part
  } else if (unit.size() > 8 && unit.substr(unit.size() - 8) == ".service") {
    name = unit.substr(4, unit.size() - 12);
    name = name.substr(0, name.find('@'));
  } else {
    return {};
  }
  // What is left is "<launcher>-<id>" or "<id>"; an id has its own dashes escaped.
  const size_t dash = name.find('-');
  if (dash != std::string_view::npos) name = name.substr(dash + 1);
  if (name.empty()) return {};
  return unescapedUnitPart(name);
}

}  // namespace

std::optional<uint64_t> statmResidentPages(std::string_view statm) {
  skipBlanks(statm);
  if (!takeUnsigned(statm) || statm.empty() || statm.front() != ' ') return std::nullopt;
  skipBlanks(statm);
  const auto pages = takeUnsigned(statm);
  if (!pages || (!statm.empty() && statm.front() != ' ' && statm.front() != '\n')) return std::nullopt;
  return pages;
}

std::string appOfCgroupPath(std::string_view path) {
  while (!path.empty()) {
    const size_t slash = path.rfind('/');
    const auto unit = slash == std::string_view::npos ? path : path.substr(slash + 1);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
    std::string app;
    if (unit.substr(0, 4) == "app-") {
      app = desktopAppOf(unit);
    } else if (unit.substr(0, 5) == "snap." && unit.size() > 6 && unit.substr(unit.size() - 6) == ".scope") {
      app = snapAppOf(unit);
    }
    if (!app.empty()) return app;
  }
  return {};
}

std::string_view unitPathOf(std::string_view cgroupText) {
  std::string_view v1;
  std::string_view line;
  while (nextLine(cgroupText, line)) {
    if (line.substr(0, 3) == "0::") return line.substr(3);
    const size_t colon = line.find(':');
    if (colon != std::string_view::npos && line.substr(colon + 1, 13) == "name=systemd:") v1 = line.substr(colon + 14);
  }
  return v1;
}

ProcessScan::ProcessScan(std::string procRoot, uint64_t pageSize) : m_root(std::move(procRoot)), m_pageSize(pageSize) {
  if (m_pageSize == 0) {
    const long page = ::sysconf(_SC_PAGESIZE);
    m_pageSize = page > 0 ? static_cast<uint64_t>(page) : 4096;
  }
}

ProcessScan::~ProcessScan() { closeFiles(); }

void ProcessScan::closeFiles() {
  for (const auto& file : m_statm) ::close(file.fd);
  m_statm.clear();
}

size_t ProcessScan::filesToKeep(size_t processes) {
  // The files kept open leave room for everything else the program opens. Where the soft limit is
  // too low for the machine's processes, it is raised towards the hard one: the program waits in
  // poll, never in select, so descriptors above 1024 are safe.
  constexpr rlim_t reserve = 512;
  constexpr rlim_t most = 16384;  // a struct file each, some 256 bytes of the kernel's
  rlimit files{};
  if (::getrlimit(RLIMIT_NOFILE, &files) != 0) return 0;
  const rlim_t wanted = std::min<rlim_t>(static_cast<rlim_t>(processes) + processes / 2 + reserve, most);
  if (files.rlim_cur != RLIM_INFINITY && files.rlim_cur < wanted) {
    rlimit raised = files;
    raised.rlim_cur = files.rlim_max == RLIM_INFINITY ? wanted : std::min(wanted, files.rlim_max);
    if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) files = raised;
  }
  if (files.rlim_cur == RLIM_INFINITY) return most;
  return files.rlim_cur > reserve ? static_cast<size_t>(files.rlim_cur - reserve) : 0;
}

// The resident pages of the process pid, through the statm file kept open for it (read again from
// its start: the kernel writes it afresh) or opened now; kept is where the files kept this pass go.
std::optional<uint64_t> ProcessScan::residentPages(int dir, int pid, std::vector<OpenStatm>& kept, size_t keepAtMost) {
  const auto open = std::lower_bound(m_statm.begin(), m_statm.end(), pid,
                                     [](const OpenStatm& file, int p) { return file.pid < p; });
  int fd = -1;
  if (open != m_statm.end() && open->pid == pid) {
    fd = open->fd;
    open->fd = -1;  // taken over into this pass's files
  } else {
    char path[48];
    fd = ::openat(dir, pidPath(path, pid, "statm"), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;  // gone already
  }
  char text[256];
  ssize_t got;
  do {
    got = ::pread(fd, text, sizeof text, 0);
  } while (got < 0 && errno == EINTR);
  // A file of a process that ended (its number perhaps taken by another since) reads as an error.
  std::optional<uint64_t> pages;
  if (got > 0) pages = statmResidentPages(std::string_view(text, static_cast<size_t>(got)));
  if (pages && kept.size() < keepAtMost) {
    kept.push_back({pid, fd});
  } else {
    ::close(fd);
  }
  return pages;
}

ProcessList ProcessScan::scan(size_t count) {
  ProcessList list;
  const int dir = ::open(m_root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return list;
  DIR* entries = ::fdopendir(::dup(dir));
  if (!entries) {
    ::close(dir);
    return list;
  }
  m_resident.clear();
  const size_t keepAtMost = filesToKeep(std::max(m_statm.size(), m_lastCounted));
  m_keptNow.clear();
  while (const dirent* entry = ::readdir(entries)) {
    if (entry->d_name[0] < '1' || entry->d_name[0] > '9') continue;
    const auto pid = pidOf(entry->d_name);
    if (!pid) continue;
    const auto pages = residentPages(dir, *pid, m_keptNow, keepAtMost);
    if (!pages) continue;
    ++list.counted;
    // A kernel thread's statm is all 0: it holds no memory of its own to show.
    if (*pages > 0) m_resident.push_back({*pid, *pages});
  }
  ::closedir(entries);
  // The files of processes that are gone.
  for (const auto& file : m_statm)
    if (file.fd >= 0) ::close(file.fd);
  m_statm.swap(m_keptNow);
  std::sort(m_statm.begin(), m_statm.end(), [](const OpenStatm& a, const OpenStatm& b) { return a.pid < b.pid; });
  m_lastCounted = list.counted;

  char path[48];
  const auto larger = [](const Resident& a, const Resident& b) {
    return a.pages != b.pages ? a.pages > b.pages : a.pid < b.pid;
  };
  // Sorted a few at a time: the names are read only for those shown, and one that went away since
  // the pass makes room for the next.
  size_t sorted = 0;
  for (size_t next = 0; next < m_resident.size() && list.top.size() < count; ++next) {
    if (next == sorted) {
      const size_t more = std::min(m_resident.size(), sorted + count);
      std::partial_sort(m_resident.begin() + static_cast<std::ptrdiff_t>(sorted),
                        m_resident.begin() + static_cast<std::ptrdiff_t>(more), m_resident.end(), larger);
      sorted = more;
    }
    const Resident& candidate = m_resident[next];
    if (!readAt(dir, pidPath(path, candidate.pid, "comm"), m_buffer)) continue;
    ProcessMemory process;
    process.pid = candidate.pid;
    process.rss = saturatingMultiply(candidate.pages, m_pageSize);
    process.name.assign(m_buffer, 0, m_buffer.find('\n'));
    struct stat owner{};
    std::to_chars(path, path + 16, candidate.pid).ptr[0] = '\0';
    if (::fstatat(dir, path, &owner, 0) == 0) process.uid = owner.st_uid;
    if (readAt(dir, pidPath(path, candidate.pid, "cgroup"), m_buffer)) process.app = appOfCgroupPath(unitPathOf(m_buffer));
    list.top.push_back(std::move(process));
  }
  readShares(dir, list.top);
  ::close(dir);
  return list;
}

void ProcessScan::readShares(int dir, std::vector<ProcessMemory>& top) {
  for (auto& process : top) {
    const auto known = std::find_if(m_shares.begin(), m_shares.end(), [&](const Share& s) { return s.pid == process.pid; });
    if (known != m_shares.end()) process.pss = known->pss;
  }
  // One reading a pass at most: a process new to the list first, else the next in turn, once the
  // credit covers its resident size. One that refuses (another user's) costs no more than the open
  // and does not use the turn.
  m_shareCredit = std::min(saturatingAdd(m_shareCredit, kShareCreditPerPass), kShareCreditMost);
  std::vector<size_t> order;
  for (size_t i = 0; i < top.size(); ++i)
    if (!top[i].pss) order.push_back(i);
  for (size_t k = 0; k < top.size(); ++k) {
    const size_t i = (m_nextShare + k) % top.size();
    if (top[i].pss) order.push_back(i);
  }
  char path[48];
  for (const size_t i : order) {
    if (top[i].rss > kShareCreditMost) continue;  // one walk would cost a third of a second
    // The open is checked first: it is cheap, and refuses another user's process at once.
    const int fd = ::openat(dir, pidPath(path, top[i].pid, "smaps_rollup"), O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;
    if (top[i].rss > m_shareCredit) {  // its turn waits for the credit
      ::close(fd);
      break;
    }
    if (!readAndClose(fd, m_buffer)) continue;
    top[i].pss = procField(m_buffer, "Pss");
    m_shareCredit -= top[i].rss;
    m_nextShare = i + 1;
    break;
  }
  m_shares.clear();
  for (const auto& process : top)
    if (process.pss) m_shares.push_back({process.pid, *process.pss});
}

}  // namespace qv
