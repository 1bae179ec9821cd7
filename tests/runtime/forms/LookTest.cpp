// The classic look's system colours and the choice of look from the environment.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "runtime/pixels/Colors.h"
#include "runtime/forms/Look.h"

namespace qv {
namespace {

// The classic desktop's standard scheme, written out from the scheme itself, index by index.
TEST(ClassicScheme, EverySystemColourResolvesToTheStandardScheme) {
  resetSystemPalette();
  struct Case {
    OLE_COLOR system;
    uint32_t rgbHex;  // 0xRRGGBB as the scheme gives it
    const char* name;
  };
  const Case cases[] = {
      {0x80000000, 0xC0C0C0, "scroll bars"},
      {0x80000001, 0x008080, "desktop"},
      {0x80000002, 0x000080, "active title bar"},
      {0x80000003, 0x808080, "inactive title bar"},
      {0x80000004, 0xC0C0C0, "menu bar"},
      {0x80000005, 0xFFFFFF, "window background"},
      {0x80000006, 0x000000, "window frame"},
      {0x80000007, 0x000000, "menu text"},
      {0x80000008, 0x000000, "window text"},
      {0x80000009, 0xFFFFFF, "title bar text"},
      {0x8000000A, 0xC0C0C0, "active border"},
      {0x8000000B, 0xC0C0C0, "inactive border"},
      {0x8000000C, 0x808080, "application workspace"},
      {0x8000000D, 0x000080, "highlight"},
      {0x8000000E, 0xFFFFFF, "highlight text"},
      {0x8000000F, 0xC0C0C0, "button face"},
      {0x80000010, 0x808080, "button shadow"},
      {0x80000011, 0x808080, "gray text"},
      {0x80000012, 0x000000, "button text"},
      {0x80000013, 0xC0C0C0, "inactive caption text"},
      {0x80000014, 0xFFFFFF, "3D highlight"},
      {0x80000015, 0x000000, "3D dark shadow"},
      {0x80000016, 0xC0C0C0, "3D light"},
      {0x80000017, 0x000000, "info text"},
      {0x80000018, 0xFFFFE1, "info background"},
  };
  ASSERT_EQ(std::size(cases), static_cast<size_t>(systemColorCount));
  for (const Case& c : cases) {
    const uint32_t expected = rgb(c.rgbHex >> 16 & 0xFF, c.rgbHex >> 8 & 0xFF, c.rgbHex & 0xFF);
    EXPECT_EQ(resolveColor(c.system), expected) << c.name;
    EXPECT_EQ(classicSystemPalette()[c.system & 0xFF], expected) << c.name;
  }
  // Beyond the scheme, and with stray bits, a system colour is black; plain colours are themselves.
  EXPECT_EQ(resolveColor(0x80000019), 0u);
  EXPECT_EQ(resolveColor(0x80010005), 0u);
  EXPECT_EQ(resolveColor(0x0000FF00), 0x0000FF00u);
  EXPECT_EQ(resolveColor(0x1200FF00), 0x0000FF00u);
}

TEST(ClassicScheme, ResetBringsTheSchemeBackAfterAnotherPalette) {
  systemPalette()[15] = rgb(1, 2, 3);
  resetSystemPalette();
  EXPECT_EQ(resolveColor(SystemColor::ButtonFace), rgb(0xC0, 0xC0, 0xC0));
}

// Sets or clears the look's environment variable for one test.
class LookEnvironment : public ::testing::Test {
 protected:
  LookEnvironment() {
    if (const char* old = std::getenv(LookEnvironmentVariable)) m_old = old;
  }
  ~LookEnvironment() override {
    if (m_old) setenv(LookEnvironmentVariable, m_old->c_str(), 1);
    else unsetenv(LookEnvironmentVariable);
  }
  void set(const char* value) {
    if (value) setenv(LookEnvironmentVariable, value, 1);
    else unsetenv(LookEnvironmentVariable);
  }
  std::optional<std::string> m_old;
};

TEST_F(LookEnvironment, TheVariableOverridesTheStoredChoiceWhenItNamesALook) {
  struct Case {
    const char* variable;
    std::optional<Look> stored;
    Look expected;
  };
  const Case cases[] = {
      {nullptr, std::nullopt, Look::Classic},     {nullptr, Look::Desktop, Look::Desktop},
      {"desktop", std::nullopt, Look::Desktop},   {"DeskTop", Look::Classic, Look::Desktop},
      {"classic", Look::Desktop, Look::Classic},  {"", Look::Desktop, Look::Desktop},
      {"modern", Look::Desktop, Look::Desktop},   {"classic ", Look::Desktop, Look::Desktop},
  };
  for (const Case& c : cases) {
    set(c.variable);
    EXPECT_EQ(lookForRun(c.stored), c.expected) << (c.variable ? c.variable : "(unset)");
  }
}

TEST(LookNames, ParseAndNameAgree) {
  for (Look look : {Look::Classic, Look::Desktop}) EXPECT_EQ(parseLook(lookName(look)), look);
  EXPECT_EQ(parseLook("CLASSIC"), Look::Classic);
  EXPECT_EQ(parseLook("desk"), std::nullopt);
  EXPECT_EQ(parseLook(""), std::nullopt);
}

}  // namespace
}  // namespace qv
