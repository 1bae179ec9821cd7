#pragma once
// The file under a profile: only a regular file is read or replaced. Reading never blocks and never
// opens anything but a regular file; a replace is one atomic step under an advisory lock, keeping
// the file's owner, group and mode.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// Where a write of the path lands: the path with every symbolic link on its last component followed
// (relative links from the link's folder), up to a file or to nothing. Empty for a loop.
std::optional<std::string> followLinks(const std::string& path);

enum class ProfileReadStatus {
  Read,     // a regular file, read whole
  Missing,  // nothing there (a link to nothing included)
  Unusable  // something other than a regular file, or a file that cannot be read
};

struct ProfileRead {
  ProfileReadStatus status = ProfileReadStatus::Missing;
  std::string bytes;
};

// Reads the file at the path (links followed) without blocking: a FIFO, a device, a socket or a
// folder is never read.
ProfileRead readProfileFile(const std::string& path);

// What a replace makes of the file.
class ProfileEdit {
 public:
  virtual ~ProfileEdit() = default;
  // Takes the file's current bytes (empty when there is no file); false leaves the file as it is.
  virtual bool apply(std::string current) = 0;
  // Hands the new bytes, in pieces in order, to the sink; false when the sink refused one.
  virtual bool write(const std::function<bool(std::string_view)>& sink) const = 0;
};

// Replaces the file whole with what edit makes of its current bytes, holding an advisory lock from the
// read to the rename, so that writers taking the same lock never lose each other's changes. The lock
// is a file of the user's own beside it, "<name>.lock" (0600), so no other user can hold it; where
// something else stands in its place the replace goes ahead without it. The new bytes go to a temporary file in the same folder,
// which takes the old file's owner, group and mode, is flushed and renamed over the old one; the
// folder is flushed after. Temporary files of earlier writers that died are removed. Returns false,
// the file untouched, when anything fails: a file that is not regular, that may not be written, whose
// owner cannot be kept, a lock that another of the user's writers holds for more than a few seconds,
// a full disk.
bool replaceProfileFile(const std::string& path, ProfileEdit& edit);

}  // namespace qv
