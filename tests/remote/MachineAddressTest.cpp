// What a user may type as a machine's address, what is fetched for it, and what is refused.
#include <gtest/gtest.h>

#include "remote/MachineAddress.h"

namespace qv {
namespace {

TEST(MachineAddress, TextToAddress) {
  struct Case {
    const char* text;
    const char* url;
    const char* name;
  } cases[] = {
      {"build-box", "http://build-box:9100/metrics", "build-box:9100"},
      {"  Build-Box.lan  ", "http://build-box.lan:9100/metrics", "build-box.lan:9100"},
      {"10.0.0.7:9200", "http://10.0.0.7:9200/metrics", "10.0.0.7:9200"},
      {"[::1]:9100", "http://[::1]:9100/metrics", "[::1]:9100"},
      {"[fe80::1]", "http://[fe80::1]:9100/metrics", "[fe80::1]:9100"},
      {"http://box:9100/metrics", "http://box:9100/metrics", "box:9100"},
      {"https://box/node/metrics", "https://box:443/node/metrics", "box:443"},
      {"HTTP://box", "http://box:80/metrics", "box:80"},
      {"box:9100/other", "http://box:9100/other", "box:9100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const MachineAddress a = machineAddress(c.text);
    EXPECT_TRUE(a.ok()) << a.error;
    EXPECT_EQ(a.url, c.url);
    EXPECT_EQ(a.name, c.name);
  }
}

TEST(MachineAddress, RefusedText) {
  const std::string secret = "the address carries a user name or password, which any user of this machine could read; "
                             "give the address without them";
  const std::string badPort = "the port is not a number from 1 to 65535";
  struct Case {
    const char* text;
    std::string error;
  } cases[] = {
      {"", "no address given"},
      {"   ", "no address given"},
      {"http://monitor:pw@box:9100/metrics", secret},
      {"monitor@box", secret},
      {"ftp://box/metrics", "only http and https addresses can be watched"},
      {"box:0", badPort},
      {"box:65536", badPort},
      {"box:99999999999", badPort},
      {"box:http", badPort},
      {":9100", "no host name in the address"},
      {"http:///metrics", "no host name in the address"},
      {"bad host", "'bad host' is not a host name"},
      {"[::1", "an IPv6 address lacks its closing ']'"},
      {"[::1]x", "text after the IPv6 address"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const MachineAddress a = machineAddress(c.text);
    EXPECT_FALSE(a.ok());
    EXPECT_EQ(a.error, c.error);
    EXPECT_TRUE(a.url.empty());
  }
}

}  // namespace
}  // namespace qv
