// The save's merge, key by key, through the whole program: start-up reads the file and applies its
// defaults and clamps, another writer rewrites the file while the program runs, the user may change
// an option, and the close writes only what this program changed over the other writer's values.
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AppTestSupport.h"
#include "app/ExtraOptions.h"
#include "app/MonitorExtras.h"
#include "runtime/winapi/Profile.h"

namespace qv::test {
namespace {

constexpr int kLiveIconId = 1;

std::optional<std::string> savedValue(const std::string& section, const std::string& key) {
  const std::string path = std::string(std::getenv("XDG_CONFIG_HOME")) + "/Quorvane.ini";
  return ProfileSnapshot(path.c_str()).value(section.c_str(), key.c_str());
}

struct Expect {
  const char* section;
  const char* key;
  std::optional<std::string> value;  // none: no such key
};

struct MergeCase {
  const char* name;
  const char* atStart;                 // the file start-up reads
  const char* meanwhile;               // the file another writer leaves while the program runs; null: none
  std::function<void(Main&)> change;   // what the user does; empty: nothing
  std::vector<Expect> expected;
};

constexpr const char* W = "Quorvane";
constexpr const char* X = ExtraOptionsSection;

TEST_F(AppTest, ASaveWritesOnlyWhatThisProgramChangedOverAnotherWritersValues) {
  const std::vector<MergeCase> cases = {
      {"missing at load, unchanged, set by another writer: theirs stays",
       "[Quorvane]\nScanRate=4\n", "[Quorvane]\nScanRate=30\nGraphOption=3\n", {},
       {{W, "ScanRate", "30"}, {W, "GraphOption", "3"}, {W, "OnTop", "0"}}},
      {"missing at load, changed here: ours wins",
       "[Quorvane]\nScanRate=4\n", "[Quorvane]\nScanRate=4\nGraphOption=3\n",
       [](Main& m) { m.Option2.userSelect(); },
       {{W, "GraphOption", "2"}, {W, "ScanRate", "4"}}},
      {"missing at load, unchanged, nobody wrote it: start-up's default is saved",
       "[Quorvane]\nScanRate=4\n", nullptr, {},
       {{W, "GraphOption", "1"}, {W, "OnTop", "0"}, {W, "StartMin", "0"}, {W, "ScanRate", "4"}}},
      {"present, changed here and there: ours wins",
       "[Quorvane]\nScanRate=4\nGraphOption=2\n", "[Quorvane]\nScanRate=4\nGraphOption=3\n",
       [](Main& m) { m.Option4.userSelect(); },
       {{W, "GraphOption", "4"}}},
      {"present, unchanged here, changed there: theirs stays",
       "[Quorvane]\nScanRate=4\nGraphOption=2\nOnTop=0\n", "[Quorvane]\nScanRate=9\nGraphOption=3\nOnTop=-1\n", {},
       {{W, "ScanRate", "9"}, {W, "GraphOption", "3"}, {W, "OnTop", "-1"}}},
      {"present, changed here, unchanged there",
       "[Quorvane]\nScanRate=4\nOnTop=0\n", nullptr, [](Main& m) { m.Check1.userToggle(); },
       {{W, "OnTop", "-1"}, {W, "ScanRate", "4"}}},
      {"a value start-up clamped is no change of ours: another writer's stays",
       "[Quorvane]\nScanRate=99\nGraphOption=0\n", "[Quorvane]\nScanRate=30\nGraphOption=4\n", {},
       {{W, "ScanRate", "30"}, {W, "GraphOption", "4"}}},
      {"a clamped value nobody else touched is saved as start-up put it in force",
       "[Quorvane]\nScanRate=99\nGraphOption=0\n", nullptr, {},
       {{W, "ScanRate", "60"}, {W, "GraphOption", "1"}}},
      {"changed here and back again counts as unchanged",
       "[Quorvane]\nOnTop=0\n", "[Quorvane]\nOnTop=-1\n",
       [](Main& m) {
         m.Check1.userToggle();
         m.Check1.userToggle();
       },
       {{W, "OnTop", "-1"}}},
      {"the place: kept where another writer moved it, the window having stayed",
       "[Quorvane]\nTop=1500\nLeft=3000\n", "[Quorvane]\nTop=600\nLeft=900\n", {},
       {{W, "Top", "600"}, {W, "Left", "900"}}},
      {"the place: ours where the user moved the window",
       "[Quorvane]\nTop=1500\nLeft=3000\n", "[Quorvane]\nTop=600\nLeft=900\n",
       [](Main& m) { m.windowMoved(4500, 1200); },
       {{W, "Top", "1200"}, {W, "Left", "4500"}}},
      {"extras: missing at load, unchanged, set there: theirs stays",
       "[Quorvane]\nScanRate=4\n", "[Quorvane Extras]\nLiveIcon=-1\nAlertThreshold=75\n", {},
       {{X, "LiveIcon", "-1"}, {X, "AlertThreshold", "75"}, {X, "Alerts", "0"}}},
      {"extras: changed here over theirs",
       "[Quorvane Extras]\nLiveIcon=0\n", "[Quorvane Extras]\nLiveIcon=0\nAlerts=-1\n",
       [this](Main& m) {
         host().menuAnswers.push_back(kLiveIconId);
         m.extras().showMenu();
       },
       {{X, "LiveIcon", "-1"}, {X, "Alerts", "-1"}}},
      {"a key another writer removed is written again",
       "[Quorvane]\nScanRate=4\nGraphOption=2\n", "[Quorvane]\nScanRate=4\n", {},
       {{W, "GraphOption", "2"}}},
      {"another section is the other writer's",
       "[Quorvane]\nScanRate=4\n", "[Quorvane]\nScanRate=4\n[Editor]\nNote=1\n", {},
       {{"Editor", "Note", "1"}, {W, "ScanRate", "4"}}},
  };
  for (const MergeCase& c : cases) {
    SCOPED_TRACE(c.name);
    writeSettings(c.atStart);
    Main& form = start();
    if (c.meanwhile) writeSettings(c.meanwhile);
    if (c.change) c.change(form);
    form.Unload();
    for (const Expect& e : c.expected) EXPECT_EQ(savedValue(e.section, e.key), e.value) << e.section << "/" << e.key;
    main.reset();
  }
}

// A save that ran while the program goes on (the session manager's) makes what it wrote this
// program's own: a later change by another writer survives the close.
TEST_F(AppTest, AfterASaveTheSavedValuesAreTheBaseline) {
  writeSettings("[Quorvane]\nGraphOption=2\n");
  Main& form = start();
  form.Option3.userSelect();
  form.commitSession();
  EXPECT_EQ(savedValue(W, "GraphOption"), "3");
  writeSettings("[Quorvane]\nGraphOption=4\n");
  form.Unload();
  EXPECT_EQ(savedValue(W, "GraphOption"), "4");
}

// Started in the notification area and closed from there, the program keeps the place it read.
TEST_F(AppTest, AStartInTheNotificationAreaKeepsTheSavedPlace) {
  writeSettings("[Quorvane]\nTop=1500\nLeft=3000\nStartMin=-1\n");
  Main& form = start();
  ASSERT_FALSE(form.Visible());
  form.Unload();
  EXPECT_EQ(savedValue(W, "Top"), "1500");
  EXPECT_EQ(savedValue(W, "Left"), "3000");
}

}  // namespace
}  // namespace qv::test
