#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "app/MonitorSettings.h"
#include "app/modSettings.h"
#include "runtime/forms/Form.h"
#include "SettingsSupport.h"
#include "support/ScriptedHost.h"

namespace qv {
namespace {

using test::settingsOf;

// Keys of one profile file, already read as integers; writes are recorded in order.
class MemoryStore : public ProfileStore {
 public:
  int64_t getInt(const std::string& section, const std::string& key, int32_t defaultValue) override {
    auto it = values.find({section, key});
    return it == values.end() ? defaultValue : it->second;
  }
  std::optional<std::string> getText(const std::string& section, const std::string& key) override {
    auto it = values.find({section, key});
    if (it == values.end()) return std::nullopt;
    return std::to_string(it->second);
  }
  void writeString(const std::string& section, const std::string& key, const std::string& value) override {
    writes.emplace_back(section, key, value);
  }
  std::map<std::pair<std::string, std::string>, int64_t> values;
  std::vector<std::tuple<std::string, std::string, std::string>> writes;
};

class Settings : public ::testing::Test {
 protected:
  Settings() {
    guard.host().screenInfo = {800, 600, 96, 96};  // 12000 x 9000 twips
    setSettingsStore(&store);
  }
  ~Settings() override {
    setSettingsStore(nullptr);
  }
  void file(std::initializer_list<std::pair<const char*, int64_t>> keys) {
    for (const auto& [key, value] : keys) store.values[{"Quorvane", key}] = value;
  }

  test::HostFixtureGuard guard;
  MemoryStore store;
  test::LayoutForm form;
  MonitorSettings settings;  // what the test loads, or saves
};

TEST_F(Settings, MissingFileGivesLayoutPositionAndZeroOptions) {
  store.values[{"Other", "Top"}] = 100;  // another section's keys are not ours
  settings = LoadSettings(form);
  test::expectLoadedDefaults(settings);
}

TEST_F(Settings, LayoutPositionDefaultIsRounded) {
  form.Move(5115.5, 2010.5);
  settings = LoadSettings(form);
  EXPECT_EQ(settings.WindowTop, 2010);
  EXPECT_EQ(settings.WindowLeft, 5116);
}

TEST_F(Settings, ValuesAreReadOrBroughtIntoRange) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, int64_t>> keys;
    MonitorSettings expected;
  };
  const std::vector<Case> cases = {
      {"a saved run", {{"Top", 300}, {"Left", 450}, {"OnTop", -1}, {"ScanRate", 5}, {"GraphOption", 4}, {"StartMin", -1}},
       settingsOf(300, 450, vbTrue, 5, 4, vbTrue)},
      {"graph choice outside 1 to 4 is kept", {{"GraphOption", 7}}, settingsOf(2010, 5115, vbFalse, 0, 7, vbFalse)},
      {"graph choice beyond 16 bits", {{"GraphOption", 70000}}, settingsOf(2010, 5115, vbFalse, 0, 32767, vbFalse)},
      {"scan rate 0 is left for start-up", {{"ScanRate", 0}}, settingsOf(2010, 5115, vbFalse, 0, 0, vbFalse)},
      {"negative scan rate", {{"ScanRate", -3}}, settingsOf(2010, 5115, vbFalse, 1, 0, vbFalse)},
      {"scan rate above 60", {{"ScanRate", 61}}, settingsOf(2010, 5115, vbFalse, 60, 0, vbFalse)},
      {"scan rate beyond 32 bits", {{"ScanRate", 5000000000LL}}, settingsOf(2010, 5115, vbFalse, 60, 0, vbFalse)},
      {"scan rate bounds", {{"ScanRate", 60}}, settingsOf(2010, 5115, vbFalse, 60, 0, vbFalse)},
      {"non-zero flags read as true", {{"OnTop", 1}, {"StartMin", 65536}}, settingsOf(2010, 5115, vbTrue, 0, 0, vbTrue)},
      {"position beyond 16 bits, off screen", {{"Top", 40000}, {"Left", 100}}, settingsOf(2010, 5115, vbFalse, 0, 0, vbFalse)},
      {"right of the screen", {{"Top", 100}, {"Left", 20000}}, settingsOf(2010, 5115, vbFalse, 0, 0, vbFalse)},
      {"above the screen", {{"Top", -2000}, {"Left", 100}}, settingsOf(2010, 5115, vbFalse, 0, 0, vbFalse)},
      {"title bar under the bottom edge", {{"Top", 8900}, {"Left", 100}}, settingsOf(2010, 5115, vbFalse, 0, 0, vbFalse)},
      {"title bar just holdable at the bottom", {{"Top", 8800}, {"Left", 100}}, settingsOf(8800, 100, vbFalse, 0, 0, vbFalse)},
      {"too little left of the left edge", {{"Top", 100}, {"Left", -5000}}, settingsOf(2010, 5115, vbFalse, 0, 0, vbFalse)},
      {"a grip left at the left edge", {{"Top", 100}, {"Left", -4900}}, settingsOf(100, -4900, vbFalse, 0, 0, vbFalse)},
      {"a grip left at the right edge", {{"Top", 100}, {"Left", 11500}}, settingsOf(100, 11500, vbFalse, 0, 0, vbFalse)},
      {"too little at the right edge", {{"Top", 100}, {"Left", 11550}}, settingsOf(2010, 5115, vbFalse, 0, 0, vbFalse)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    store.values.clear();
    for (const auto& [key, value] : c.keys) store.values[{"Quorvane", key}] = value;
    EXPECT_EQ(LoadSettings(form), c.expected);
  }
}

// Three monitors at 96 dpi (15 twips per pixel): the primary 1920 x 1080 at the origin, a wide one to
// its right and a smaller one to its left, lower down.
TEST_F(Settings, PositionsAreWhole32BitTwipsCheckedOnEveryMonitor) {
  guard.host().screenInfo = {1920, 1080, 96, 96};
  guard.host().screenRects = {{0, 0, 1920, 1080}, {1920, 0, 2560, 1440}, {-1280, 200, 1280, 1024}};
  struct Case {
    const char* what;
    int64_t left, top;
    bool kept;
  } cases[] = {
      {"on the wide monitor, beyond 16 bits", 45000, 15000, true},
      {"at the far right of the wide monitor", 66000, 20000, true},
      {"on the monitor to the left", -15000, 4500, true},
      {"left, above that monitor's top", -15000, 0, false},
      {"left, below that monitor's bottom", -15000, 20000, false},
      {"below the primary, beside the wide one's lower part", 6000, 17000, false},
      {"past every monitor", 100000, 1500, false},
      {"the largest 32-bit place", 2147483647, 2147483647, false},
      {"beyond 32 bits", int64_t{1} << 40, 1500, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store.values.clear();
    file({{"Top", c.top}, {"Left", c.left}});
    settings = LoadSettings(form);
    EXPECT_EQ(settings.WindowLeft, c.kept ? c.left : 5115);
    EXPECT_EQ(settings.WindowTop, c.kept ? c.top : 2010);
  }
}

// Screens as Qt gives them, in device-independent pixels: a 1280 x 1024 screen is 640 x 512 of them
// at scale factor 2. The window is 364 x 407 pixels, with a frame taken as 4 pixels a side and a
// title bar of 20 (372 x 431), at 15 twips per pixel.
TEST_F(Settings, TheLayoutPlaceIsBroughtOntoAScreenTooSmallForIt) {
  struct Case {
    const char* what;
    ScreenRect screen;
    std::vector<std::pair<const char*, int64_t>> keys;
    int32_t left, top;
  } cases[] = {
      {"1280 x 1024 at scale 1: the layout's place", {0, 0, 1280, 1024}, {}, 5115, 2010},
      {"just large enough", {0, 0, 341 + 372, 134 + 431}, {}, 5115, 2010},
      {"1280 x 1024 at scale 2", {0, 0, 640, 512}, {}, (640 - 372) * 15, (512 - 431) * 15},
      {"800 x 800 at scale 1.5", {0, 0, 533, 533}, {}, (533 - 372) * 15, (533 - 431) * 15},
      {"the layout's place saved by a start at scale 2", {0, 0, 640, 512}, {{"Top", 2010}, {"Left", 5115}},
       (640 - 372) * 15, (512 - 431) * 15},
      {"a place the user chose stays, a grip on screen", {0, 0, 640, 512}, {{"Top", 100}, {"Left", 9000}}, 9000, 100},
      {"a place off every screen goes to the layout's, on the screen", {0, 0, 640, 512},
       {{"Top", 100}, {"Left", 20000}}, (640 - 372) * 15, (512 - 431) * 15},
      {"a screen smaller than the window: its left edge and title bar", {0, 0, 320, 240}, {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    guard.host().screenInfo = {c.screen.width, c.screen.height, 96, 96};
    guard.host().screenRects = {c.screen};
    store.values.clear();
    for (const auto& [key, value] : c.keys) store.values[{"Quorvane", key}] = value;
    settings = LoadSettings(form);
    EXPECT_EQ(settings.WindowLeft, c.left);
    EXPECT_EQ(settings.WindowTop, c.top);
  }
}

TEST_F(Settings, SaveWritesTheEightKeysInOrderAsShortestText) {
  form.Move(5115.5, -30);
  settings.StayOnTop = vbTrue;
  settings.setScanRate(5);
  settings.GraphOption = 4;
  settings.StartMinimized = vbFalse;
  SaveSettings(form, settings);
  using W = std::tuple<std::string, std::string, std::string>;
  const std::vector<W> expected = {
      {"Quorvane", "Top", "-30"},      {"Quorvane", "Left", "5116"},  {"Quorvane", "Height", "6105"},
      {"Quorvane", "Width", "5460"},   {"Quorvane", "OnTop", "-1"},     {"Quorvane", "ScanRate", "5"},
      {"Quorvane", "GraphOption", "4"}, {"Quorvane", "StartMin", "0"},
  };
  EXPECT_EQ(store.writes, expected);
}

TEST_F(Settings, SectionIsTheFormsTag) {
  form.setTag("Elsewhere");
  store.values[{"Elsewhere", "ScanRate"}] = 9;
  settings = LoadSettings(form);
  EXPECT_EQ(settings.ScanRate(), 9);
  SaveSettings(form, settings);
  ASSERT_EQ(store.writes.size(), 8u);
  for (const auto& w : store.writes) EXPECT_EQ(std::get<0>(w), "Elsewhere");
}

}  // namespace
}  // namespace qv
