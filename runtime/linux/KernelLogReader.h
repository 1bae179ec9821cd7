#pragma once
// The kernel's log read from where it stood when it was opened: /dev/kmsg gives one record a read
// and says when there is no more for now; a plain file (the syslog's kern.log, or a test's) gives its
// new lines. Where the log cannot be opened (Debian keeps it from users other than root, and the
// syslog from those outside the adm group), nothing is read.
#include <string>
#include <vector>

#include "memory/MemoryStrain.h"

namespace qv {

class KernelLogReader {
 public:
  explicit KernelLogReader(std::string path) : m_path(std::move(path)) {}
  ~KernelLogReader();
  KernelLogReader(const KernelLogReader&) = delete;
  KernelLogReader& operator=(const KernelLogReader&) = delete;

  // Opens the log at its end the first time; whether it is open.
  bool open();
  int descriptor() const { return m_fd; }
  const std::string& path() const { return m_path; }
  // Whether it is a device that says itself when it has news (/dev/kmsg); a plain file needs a
  // watch on its changes.
  bool isDevice() const { return m_device; }
  // Reads what the log has now and keeps the kills among it; how many kills it found.
  size_t pull();
  // The kills read since the last call, pulling first.
  std::vector<LoggedKill> take();

 private:
  void takeLines(std::string_view text);

  std::string m_path;
  int m_fd = -1;
  bool m_tried = false;
  bool m_device = false;
  std::string m_partial;  // a plain file's last line, not yet ended
  std::vector<LoggedKill> m_kills;
};

}  // namespace qv
