#include "runtime/linux/KernelLogReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <utility>

#include "runtime/linux/KernelLogKill.h"

namespace qv {

namespace {
// A bound on one pull, so a log that floods cannot hold the program: the rest waits for the next.
constexpr int kMaxReads = 4096;
}  // namespace

KernelLogReader::~KernelLogReader() {
  if (m_fd >= 0) ::close(m_fd);
}

bool KernelLogReader::open() {
  if (m_tried) return m_fd >= 0;
  m_tried = true;
  m_fd = ::open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat info {};
  m_device = m_fd >= 0 && ::fstat(m_fd, &info) == 0 && S_ISCHR(info.st_mode);
  // What the log held before is not news.
  if (m_fd >= 0 && ::lseek(m_fd, 0, SEEK_END) < 0) {
    ::close(m_fd);
    m_fd = -1;
  }
  return m_fd >= 0;
}

void KernelLogReader::takeLines(std::string_view text) {
  m_partial.append(text);
  size_t start = 0;
  for (size_t end; (end = m_partial.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string_view line(m_partial.data() + start, end - start);
    // A line that starts with a blank continues the record before it (its dictionary).
    if (line.empty() || line.front() == ' ') continue;
    if (auto kill = kernelLogKill(line)) m_kills.push_back(std::move(*kill));
  }
  m_partial.erase(0, start);
}

size_t KernelLogReader::pull() {
  if (!open()) return 0;
  const size_t before = m_kills.size();
  std::array<char, 8192> buffer;
  for (int i = 0; i < kMaxReads; ++i) {
    const ssize_t n = ::read(m_fd, buffer.data(), buffer.size());
    if (n > 0) {
      takeLines(std::string_view(buffer.data(), static_cast<size_t>(n)));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // Records were overwritten before they were read: the read goes on from the oldest kept.
    if (n < 0 && errno == EPIPE) continue;
    break;  // no more for now (EAGAIN, or a plain file's end), or the log broke
  }
  return m_kills.size() - before;
}

std::vector<LoggedKill> KernelLogReader::take() {
  pull();
  return std::exchange(m_kills, {});
}

}  // namespace qv
