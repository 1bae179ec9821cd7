#include "runtime/linux/ProcFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace qv {

ProcFile::~ProcFile() { close(); }

void ProcFile::close() {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
}

bool ProcFile::readFromStart() {
  if (m_text.size() < 4096) m_text.resize(4096);
  size_t got = 0;
  for (;;) {
    if (got == m_text.size()) m_text.resize(m_text.size() * 2);
    const ssize_t n = ::pread(m_fd, m_text.data() + got, m_text.size() - got, static_cast<off_t>(got));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    const size_t asked = m_text.size() - got;
    got += static_cast<size_t>(n);
    // A read that returns less than it asked for reached the end: asking again to see the end would
    // make the kernel write the whole text once more.
    if (static_cast<size_t>(n) < asked) break;
  }
  m_text.resize(got);
  return true;
}

std::optional<std::string_view> ProcFile::read() {
  // An open file that fails (it went away, say) gets one fresh open before the read counts as failed.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (m_fd < 0) {
      m_fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
      if (m_fd < 0) return std::nullopt;
      attempt = 1;
    }
    if (readFromStart()) return std::string_view(m_text);
    close();
  }
  return std::nullopt;
}

}  // namespace qv
