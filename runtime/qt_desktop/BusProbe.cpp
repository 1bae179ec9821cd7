#include "runtime/qt_desktop/BusProbe.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace qv {

namespace {
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The value of key= in an address's "key=value,key=value" part, unescaped of %xx.
std::string addressValue(std::string_view entries, std::string_view key) {
  while (!entries.empty()) {
    const size_t comma = entries.find(',');
    const std::string_view entry = entries.substr(0, comma);
    if (entry.substr(0, key.size()) == key && entry.substr(key.size(), 1) == "=") {
      std::string value;
      const std::string_view raw = entry.substr(key.size() + 1);
      for (size_t i = 0; i < raw.size(); ++i) {
        const int high = raw[i] == '%' && i + 1 < raw.size() ? hexDigit(raw[i + 1]) : -1;
        const int low = high >= 0 && i + 2 < raw.size() ? hexDigit(raw[i + 2]) : -1;
        if (low >= 0) {
          value += static_cast<char>(high * 16 + low);
          i += 2;
        } else {
          value += raw[i];
        }
      }
      return value;
    }
    if (comma == std::string_view::npos) break;
    entries.remove_prefix(comma + 1);
  }
  return {};
}

// Waits for the descriptor to be ready for events, at most until the deadline; false on timeout.
bool ready(int fd, short events, int timeoutMs) {
  pollfd watched{fd, events, 0};
  int result;
  do result = ::poll(&watched, 1, timeoutMs);
  while (result < 0 && errno == EINTR);
  return result == 1;
}
}  // namespace

BusAnswer probeBus(const std::string& addresses, int timeoutMs) {
  std::string_view address = addresses;
  address = address.substr(0, address.find(';'));
  if (address.substr(0, 5) != "unix:") return BusAnswer::Unknown;
  const std::string_view entries = address.substr(5);
  sockaddr_un place{};
  place.sun_family = AF_UNIX;
  socklen_t length = 0;
  if (std::string path = addressValue(entries, "path"); !path.empty()) {
    if (path.size() >= sizeof place.sun_path) return BusAnswer::Unknown;
    std::memcpy(place.sun_path, path.data(), path.size());
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + 1);
  } else if (std::string name = addressValue(entries, "abstract"); !name.empty()) {
    if (name.size() + 1 >= sizeof place.sun_path) return BusAnswer::Unknown;
    std::memcpy(place.sun_path + 1, name.data(), name.size());  // a leading NUL: the abstract namespace
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  } else {
    return BusAnswer::Unknown;
  }
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return BusAnswer::Unknown;
  BusAnswer answer = BusAnswer::Silent;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&place), length) != 0 && errno != EAGAIN && errno != EINPROGRESS) {
    answer = BusAnswer::Absent;
  } else if (ready(fd, POLLOUT, timeoutMs)) {
    // The credentials byte, then the external authentication as the user this process runs as.
    char uid[32];
    std::snprintf(uid, sizeof uid, "%u", static_cast<unsigned>(::getuid()));
    std::string hello("\0AUTH EXTERNAL ", 15);
    for (const char* c = uid; *c; ++c) {
      char hex[3];
      std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(*c));
      hello += hex;
    }
    hello += "\r\n";
    if (::send(fd, hello.data(), hello.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(hello.size()) &&
        ready(fd, POLLIN, timeoutMs)) {
      char reply[64];
      const ssize_t n = ::recv(fd, reply, sizeof reply, 0);
      // "OK <guid>" or "REJECTED ...": either way the daemon is alive and answers.
      answer = n > 0 ? BusAnswer::Answers : BusAnswer::Absent;
    }
  }
  ::close(fd);
  return answer;
}

}  // namespace qv
