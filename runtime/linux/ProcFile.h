#pragma once
// A /proc file read again and again: opened once and read from its start each time (the kernel
// writes its text afresh for every read that starts at offset 0), so that a read costs no open and
// close. It is for files whose text comes whole from each read that has room for it (regular files,
// and /proc files the kernel writes in one piece, as meminfo and statm), so a short read is the end.
// A file that cannot be read is opened anew at the next read.
#include <optional>
#include <string>
#include <string_view>

namespace qv {

class ProcFile {
 public:
  explicit ProcFile(std::string path) : m_path(std::move(path)) {}
  ~ProcFile();
  ProcFile(const ProcFile&) = delete;
  ProcFile& operator=(const ProcFile&) = delete;

  const std::string& path() const { return m_path; }
  // The file's whole text, valid until the next read; nothing when it cannot be opened or read.
  std::optional<std::string_view> read();

 private:
  bool readFromStart();
  void close();

  std::string m_path;
  int m_fd = -1;
  std::string m_text;
};

}  // namespace qv
