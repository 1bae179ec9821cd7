#include "runtime/linux/SecretFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace qv {

namespace {

// A token or password is short; anything larger is not the file the settings meant.
constexpr off_t kMaxSecretBytes = 64 * 1024;

std::string expandHome(const std::string& path) {
  if (path.rfind("~/", 0) != 0) return path;
  const char* home = std::getenv("HOME");
  return std::string(home != nullptr ? home : "") + path.substr(1);
}

SecretFileRead refused(std::string why) { return SecretFileRead{std::nullopt, std::move(why)}; }

std::string octal(mode_t mode) {
  char text[8];
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
  return text;
}

}  // namespace

SecretFileRead readSecretFile(const std::string& given) {
  if (given.empty()) return refused("no secret file is named");
  const std::string path = expandHome(given);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return refused("cannot open the secret file " + path + ": " + std::strerror(errno));
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};

  struct stat st{};
  if (::fstat(fd, &st) != 0) return refused("cannot read the secret file " + path + ": " + std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return refused("the secret file " + path + " is not a regular file");
  if (st.st_uid != ::geteuid()) return refused("the secret file " + path + " belongs to another user");
  if ((st.st_mode & 077) != 0)
    return refused("the secret file " + path + " may be read or changed by others (mode " + octal(st.st_mode) +
                   "); make it readable by its owner alone (chmod 600)");
  if (st.st_size > kMaxSecretBytes) return refused("the secret file " + path + " is too large for a secret");

  std::string text(static_cast<size_t>(st.st_size), '\0');
  size_t got = 0;
  while (got < text.size()) {
    const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return refused("cannot read the secret file " + path + ": " + std::strerror(errno));
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  text.resize(got);
  if (!text.empty() && text.back() == '\n') text.pop_back();
  if (!text.empty() && text.back() == '\r') text.pop_back();
  if (text.empty()) return refused("the secret file " + path + " is empty");
  return SecretFileRead{std::move(text), {}};
}

}  // namespace qv
