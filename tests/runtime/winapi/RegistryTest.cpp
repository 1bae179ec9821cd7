// The read-only registry view: which key opens, and the advapi32 rules for reading its values.
#include <gtest/gtest.h>

#include <string>

#include "support/FakeSystemFacts.h"
#include "runtime/winapi/Advapi32.h"

namespace qv {
namespace {

constexpr const char* kKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";

class Registry : public ::testing::Test {
 protected:
  HKEY open() {
    HKEY key = 0;
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, kKey, 0, KEY_QUERY_VALUE, &key), ERROR_SUCCESS);
    return key;
  }
  // The value read the way the probes read it: size first, then the data.
  std::optional<std::string> read(const char* name) {
    const HKEY key = open();
    uint32_t type = 0, size = 0;
    std::optional<std::string> text;
    if (RegQueryValueExA(key, name, nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
      EXPECT_EQ(type, REG_SZ);
      std::string buffer(size, '?');
      EXPECT_EQ(RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<uint8_t*>(buffer.data()), &size),
                ERROR_SUCCESS);
      EXPECT_EQ(buffer.size(), size);
      EXPECT_EQ(buffer.back(), '\0');  // the data includes its NUL
      buffer.pop_back();
      text = buffer;
    }
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    return text;
  }

  test::FakeMachine machine;
  test::FakeSystemFacts& facts = *machine.facts;
};

TEST_F(Registry, OnlyTheCurrentVersionKeyOpensForReading) {
  struct Case {
    HKEY root;
    const char* path;
    uint32_t access;
    int32_t result;
  } cases[] = {
      {HKEY_LOCAL_MACHINE, kKey, KEY_QUERY_VALUE, ERROR_SUCCESS},
      {HKEY_LOCAL_MACHINE, kKey, KEY_READ, ERROR_SUCCESS},
      {HKEY_LOCAL_MACHINE, "software\\microsoft\\WINDOWS\\currentversion", KEY_QUERY_VALUE, ERROR_SUCCESS},
      {HKEY_LOCAL_MACHINE, kKey, 0x0002 /* KEY_SET_VALUE */, ERROR_ACCESS_DENIED},
      {HKEY_CURRENT_USER, kKey, KEY_QUERY_VALUE, ERROR_FILE_NOT_FOUND},
      {HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", KEY_QUERY_VALUE, ERROR_FILE_NOT_FOUND},
      {HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows", KEY_QUERY_VALUE, ERROR_FILE_NOT_FOUND},
      {HKEY_LOCAL_MACHINE, "", KEY_QUERY_VALUE, ERROR_FILE_NOT_FOUND},
      {HKEY_LOCAL_MACHINE, nullptr, KEY_QUERY_VALUE, ERROR_FILE_NOT_FOUND},
  };
  for (const auto& c : cases) {
    HKEY key = 0;
    EXPECT_EQ(RegOpenKeyExA(c.root, c.path, 0, c.access, &key), c.result) << (c.path ? c.path : "null");
    if (c.result == ERROR_SUCCESS) {
      EXPECT_NE(key, 0u);
      EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    }
  }
}

TEST_F(Registry, OwnerIsTheFullNameOrTheLogin) {
  struct Case {
    std::optional<UserFacts> user;
    std::optional<std::string> owner;
  } cases[] = {
      {UserFacts{"ada", "Ada Lovelace,Room 1,555-0100,", "/home/ada"}, "Ada Lovelace"},
      {UserFacts{"ada", "Ada Lovelace", "/home/ada"}, "Ada Lovelace"},
      {UserFacts{"ada", "", "/home/ada"}, "ada"},
      {UserFacts{"ada", ",,,", "/home/ada"}, "ada"},
      {std::nullopt, std::nullopt},  // no password entry: no value
  };
  for (const auto& c : cases) {
    facts.userFacts = c.user;
    EXPECT_EQ(read("RegisteredOwner"), c.owner);
  }
}

TEST_F(Registry, OrganizationIsTheEnvironmentVariableWhenSet) {
  EXPECT_EQ(read("RegisteredOrganization"), std::nullopt);
  facts.env["ORGANIZATION"] = "Analytical Engines Ltd";
  EXPECT_EQ(read("RegisteredOrganization"), "Analytical Engines Ltd");
  EXPECT_EQ(read("registeredorganization"), "Analytical Engines Ltd");
  EXPECT_EQ(read("ProductName"), std::nullopt);
}

TEST_F(Registry, QueryFollowsTheSizeRules) {
  facts.userFacts = UserFacts{"ada", "Ada", "/home/ada"};
  const HKEY key = open();
  uint32_t type = 99, size = 0;
  EXPECT_EQ(RegQueryValueExA(key, "RegisteredOwner", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_SZ);
  EXPECT_EQ(size, 4u);  // "Ada" and its NUL

  uint8_t small[3] = {'x', 'x', 'x'};
  size = sizeof small;
  EXPECT_EQ(RegQueryValueExA(key, "RegisteredOwner", nullptr, &type, small, &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 4u);

  uint8_t room[8] = {};
  size = sizeof room;
  EXPECT_EQ(RegQueryValueExA(key, "RegisteredOwner", nullptr, nullptr, room, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 4u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(room), 4), std::string("Ada\0", 4));

  uint32_t reserved = 0;
  EXPECT_EQ(RegQueryValueExA(key, "RegisteredOwner", &reserved, &type, nullptr, &size), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(RegQueryValueExA(key, "RegisteredOwner", nullptr, &type, room, nullptr), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(RegQueryValueExA(key, "Missing", nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegQueryValueExA(key, nullptr, nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);

  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegQueryValueExA(key, "RegisteredOwner", nullptr, &type, nullptr, &size), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegQueryValueExA(0x1234567, "RegisteredOwner", nullptr, &type, nullptr, &size), ERROR_INVALID_HANDLE);
}

TEST_F(Registry, OpenKeysHaveTheirOwnHandles) {
  const HKEY first = open();
  const HKEY second = open();
  EXPECT_NE(first, second);
  EXPECT_EQ(RegCloseKey(first), ERROR_SUCCESS);
  uint32_t size = 0;
  EXPECT_EQ(RegQueryValueExA(second, "RegisteredOwner", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(second), ERROR_SUCCESS);
}

}  // namespace
}  // namespace qv
