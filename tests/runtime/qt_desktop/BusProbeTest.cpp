// The probe of a D-Bus daemon, asked without Qt: a daemon answers, a socket that takes the
// connection and says nothing is silent, no socket is absent, and an address that is no Unix socket
// is left to Qt.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "runtime/qt_desktop/BusProbe.h"
#include "support/PrivateBus.h"

namespace qv::test {
namespace {

TEST(BusProbe, TableOfAddresses) {
  PrivateBus bus;
  ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start";
  // A socket that listens and never answers, as a stopped daemon's does.
  const std::string silentPath = "/tmp/qv-silent-bus-" + std::to_string(::getpid());
  const int silent = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un place{};
  place.sun_family = AF_UNIX;
  std::strcpy(place.sun_path, silentPath.c_str());
  ::unlink(silentPath.c_str());
  ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&place), sizeof place), 0);
  ASSERT_EQ(::listen(silent, 4), 0);
  const struct {
    std::string address;
    BusAnswer answer;
  } cases[] = {
      {bus.address.toStdString(), BusAnswer::Answers},
      {"unix:path=" + silentPath + ",guid=0123", BusAnswer::Silent},
      {"unix:path=/nonexistent/bus", BusAnswer::Absent},
      {"unix:abstract=/qv/no-such-bus-" + std::to_string(::getpid()), BusAnswer::Absent},
      {"unix:path=/nonexistent/%62us;unix:path=" + silentPath, BusAnswer::Absent},  // the first address only
      {"tcp:host=127.0.0.1,port=1", BusAnswer::Unknown},
      {"unix:tmpdir=/tmp", BusAnswer::Unknown},
      {"", BusAnswer::Unknown},
  };
  for (const auto& c : cases) EXPECT_EQ(probeBus(c.address, 300), c.answer) << c.address;
  ::close(silent);
  ::unlink(silentPath.c_str());
}

}  // namespace
}  // namespace qv::test
