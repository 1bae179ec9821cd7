#include "runtime/linux/ProfileFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <thread>

namespace qv {
namespace {

using Clock = std::chrono::steady_clock;

// How long a writer waits for another one's lock before it gives up its save.
constexpr auto kLockPatience = std::chrono::seconds(3);
// A temporary file untouched for this long, and locked by no one, was left by a writer that died.
constexpr time_t kStaleSeconds = 2;

class Fd {
 public:
  explicit Fd(int fd = -1) : m_fd(fd) {}
  ~Fd() { reset(); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return m_fd; }
  void reset(int fd = -1) {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = fd;
  }
  int release() {
    const int fd = m_fd;
    m_fd = -1;
    return fd;
  }

 private:
  int m_fd;
};

std::string folderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool makeFolders(const std::string& folder) {
  struct stat st{};
  if (::stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  const std::string parent = folderOf(folder);
  if (parent != folder && !makeFolders(parent)) return false;
  return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

bool readAll(int fd, size_t sizeHint, std::string& bytes) {
  bytes.clear();
  bytes.reserve(sizeHint + 1);
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (got == 0) return true;
    bytes.append(buffer, static_cast<size_t>(got));
  }
}

bool writeAll(int fd, const char* data, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t wrote = ::write(fd, data + done, size - done);
    if (wrote < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(wrote);
  }
  return true;
}

// Opens a regular file for reading without blocking on whatever else the name might be.
int openRegular(const std::string& path, struct stat& st) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    errno = EINVAL;
    return -1;
  }
  return fd;
}

bool lockWithin(int fd, Clock::time_point deadline) {
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EINTR) continue;
    // A file system without locks: the replace itself is still atomic.
    if (errno != EWOULDBLOCK) return true;
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

bool isDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// "<name>.tmp.<pid>.<n>", the temporary files this code makes.
bool isOurTemporary(std::string_view entry, std::string_view prefix) {
  if (entry.substr(0, prefix.size()) != prefix) return false;
  entry.remove_prefix(prefix.size());
  const size_t dot = entry.find('.');
  return dot != std::string_view::npos && isDigits(entry.substr(0, dot)) && isDigits(entry.substr(dot + 1));
}

// Removes temporary files of earlier writers: ours by name, old, and locked by no live writer.
// Runs under the file's lock, so no writer that takes it is between making and renaming one.
void removeStaleTemporaries(int folderFd, const std::string& prefix) {
  const int listFd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listFd < 0) return;
  DIR* dir = ::fdopendir(listFd);
  if (!dir) {
    ::close(listFd);
    return;
  }
  const time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (!isOurTemporary(name, prefix)) continue;
    Fd fd(::openat(folderFd, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    struct stat st{};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (now - st.st_mtime < kStaleSeconds) continue;
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;
    ::unlinkat(folderFd, name.c_str(), 0);
  }
  ::closedir(dir);
}

// The lock every writer of a file takes: "<name>.lock" beside it, made 0600 and used only while it
// is a regular file of this user. No other user can open it, so none can hold a save up (a lock on
// the settings file itself, which others may read, let any of them do so); beside the file, it
// serialises the writers of every machine that shares the folder. It is never removed: a writer may
// be waiting on the one removed while another makes a new one.
//
// A link, another user's file or anything else in its place is left alone, and the replace goes
// ahead at once without the lock: still whole and atomic, it can then lose only the merge with a
// writer of the same moment. Whoever could put such a thing beside the file could as well replace the
// file itself, so this gives nothing away, where waiting or failing would let them block every save.
// Returns the open lock file, or -1 to go ahead unlocked. Open for writing: NFS grants an exclusive
// lock only on such a file.
int openLockFile(int folderFd, const std::string& name) {
  Fd fd(::openat(folderFd, name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600));
  struct stat st{};
  if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) return -1;
  // Made readable by one of our own: no one else opens it from now on.
  if ((st.st_mode & 077) != 0) ::fchmod(fd.get(), 0600);
  return fd.release();
}

// The lock of one replace, and the file it replaces as it was once the lock was held.
struct Locked {
  Fd lock;            // the lock file; none when the replace goes ahead unlocked
  Fd fd;              // the file, when it existed
  bool existed = false;
  struct stat st{};   // the file's, when it existed
};

bool lockTarget(const std::string& target, int folderFd, Locked& locked) {
  // Something other than a regular file is never replaced, and gets no lock file beside it.
  struct stat st{};
  if (::stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return false;
  locked.lock.reset(openLockFile(folderFd, nameOf(target) + ".lock"));
  if (locked.lock.get() >= 0 && !lockWithin(locked.lock.get(), Clock::now() + kLockPatience)) return false;
  // Writers rename under the lock, so the file opened now is the one this replace replaces.
  locked.fd.reset(openRegular(target, locked.st));
  locked.existed = locked.fd.get() >= 0;
  return locked.existed || errno == ENOENT;
}

// Whether this process may replace the file: its mode lets someone write it, and we are one of them.
bool mayWrite(const std::string& target, const struct stat& st) {
  if ((st.st_mode & 0222) == 0) return false;
  return ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0;
}

}  // namespace

std::optional<std::string> followLinks(const std::string& path) {
  std::string current = path;
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st{};
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    std::string target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    for (;;) {
      const ssize_t got = ::readlink(current.c_str(), target.data(), target.size());
      if (got < 0) return current;
      if (static_cast<size_t>(got) < target.size()) {
        target.resize(static_cast<size_t>(got));
        break;
      }
      target.resize(target.size() * 2);
    }
    if (target.empty()) return std::nullopt;
    current = target.front() == '/' ? target : folderOf(current) + "/" + target;
  }
  return std::nullopt;
}

ProfileRead readProfileFile(const std::string& path) {
  const auto target = followLinks(path);
  if (!target) return {ProfileReadStatus::Unusable, {}};
  // Look before opening: opening a device or a FIFO can have effects of its own.
  struct stat st{};
  if (::stat(target->c_str(), &st) != 0) {
    return {errno == ENOENT ? ProfileReadStatus::Missing : ProfileReadStatus::Unusable, {}};
  }
  if (!S_ISREG(st.st_mode)) return {ProfileReadStatus::Unusable, {}};
  Fd fd(openRegular(*target, st));
  if (fd.get() < 0) return {errno == ENOENT ? ProfileReadStatus::Missing : ProfileReadStatus::Unusable, {}};
  ProfileRead read{ProfileReadStatus::Read, {}};
  if (!readAll(fd.get(), static_cast<size_t>(st.st_size), read.bytes)) return {ProfileReadStatus::Unusable, {}};
  return read;
}

bool replaceProfileFile(const std::string& path, ProfileEdit& edit) {
  const auto target = followLinks(path);
  if (!target) return false;
  const std::string folder = folderOf(*target);
  if (!makeFolders(folder)) return false;

  Fd folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folderFd.get() < 0) return false;
  Locked locked;
  if (!lockTarget(*target, folderFd.get(), locked)) return false;
  const std::string prefix = nameOf(*target) + ".tmp.";
  removeStaleTemporaries(folderFd.get(), prefix);

  std::string current;
  if (locked.existed) {
    if (!mayWrite(*target, locked.st)) return false;
    if (!readAll(locked.fd.get(), static_cast<size_t>(locked.st.st_size), current)) return false;
  }
  if (!edit.apply(std::move(current))) return true;

  static unsigned counter = 0;
  std::string temporary;
  Fd out;
  for (int attempt = 0; attempt < 100 && out.get() < 0; ++attempt) {
    temporary = prefix + std::to_string(::getpid()) + "." + std::to_string(counter++);
    out.reset(::openat(folderFd.get(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                       locked.existed ? 0600 : 0666));
    if (out.get() < 0 && errno != EEXIST) return false;
  }
  if (out.get() < 0) return false;

  bool ok = ::flock(out.get(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
  if (ok && locked.existed) {
    // The old file's owner and group first (a change of owner clears set-id bits), then its mode.
    struct stat made{};
    ok = ::fstat(out.get(), &made) == 0;
    if (ok && (made.st_uid != locked.st.st_uid || made.st_gid != locked.st.st_gid))
      ok = ::fchown(out.get(), locked.st.st_uid, locked.st.st_gid) == 0;
    if (ok) ok = ::fchmod(out.get(), locked.st.st_mode & 07777) == 0;
  }
  if (ok) {
    std::string buffer;
    buffer.reserve(1 << 16);
    ok = edit.write([&](std::string_view piece) {
      if (buffer.size() + piece.size() > buffer.capacity()) {
        if (!writeAll(out.get(), buffer.data(), buffer.size())) return false;
        buffer.clear();
        if (piece.size() > buffer.capacity()) return writeAll(out.get(), piece.data(), piece.size());
      }
      buffer.append(piece);
      return true;
    });
    if (ok) ok = writeAll(out.get(), buffer.data(), buffer.size());
  }
  if (ok) ok = ::fsync(out.get()) == 0;
  if (::close(out.release()) != 0) ok = false;
  if (ok) ok = ::renameat(folderFd.get(), temporary.c_str(), folderFd.get(), nameOf(*target).c_str()) == 0;
  if (!ok) {
    ::unlinkat(folderFd.get(), temporary.c_str(), 0);
    return false;
  }
  // Make the rename itself durable before another writer may go on.
  ::fsync(folderFd.get());
  return true;
}

}  // namespace qv
