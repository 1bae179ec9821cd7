// Which kills a look finds and who each ended: the largest rise of the kernel's counters says how
// many; the kernel's log, the user's app units and the processes that went name them, in that order.
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/OomKillWatch.h"

namespace qv::test {
namespace {

using Known = KillVictim::Known;
constexpr int64_t MiB = 1 << 20;

// The machine at the watch's start and at its next look, and the victims that look finds.
struct LookCase {
  const char* name;
  bool logReadable;
  KillCounts before, after;
  std::vector<LoggedKill> logged;  // what the log tells at the look
  std::vector<UnitKills> unitsBefore, unitsAfter;
  std::vector<ProcessFootprint> processesBefore, processesAfter;
  std::vector<KillVictim> victims;
};

TEST(OomKillWatch, TableOfLooks) {
  const std::vector<ProcessFootprint> three{{1, "a", 10 * MiB}, {2, "b", 50 * MiB}, {3, "c", 5 * MiB}};
  const LookCase cases[] = {
      {"nothing rose", true, {5, 2, {}}, {5, 2, {}}, {}, {}, {}, {}, {}, {}},
      {"the log names it", true, {0, {}, {}}, {1, {}, {}}, {{4242, "imageview", 2100 * MiB}}, {}, {}, {}, {},
       {{Known::FromLog, "imageview", 4242, 2100 * MiB}}},
      {"counters of the same kill count it once", true, {0, 0, {}}, {1, 1, {}}, {{7, "hog", 64 * MiB}}, {}, {}, {}, {},
       {{Known::FromLog, "hog", 7, 64 * MiB}}},
      {"the own cgroup's counter alone", true, {{}, {}, 3}, {{}, {}, 4}, {}, {}, {}, {}, {}, {{}}},
      {"an app unit counted it", false, {5, 1, {}}, {6, 2, {}}, {},
       {{"app-gnome-org.example.Viewer-4242.scope", 0}, {"app-gnome-org.example.Editor-1.scope", 3}},
       {{"app-gnome-org.example.Viewer-4242.scope", 1}, {"app-gnome-org.example.Editor-1.scope", 3}}, three, three,
       {{Known::FromApp, "Image Viewer", {}, {}}}},
      {"a new app unit without an entry", false, {5, {}, {}}, {6, {}, {}}, {}, {},
       {{"app-org.example.Other-9.scope", 1}}, {}, {}, {{Known::FromApp, "org.example.Other", {}, {}}}},
      {"the largest process that went", false, {5, {}, {}}, {6, {}, {}}, {}, {}, {}, three, {three[0]},
       {{Known::Vanished, "b", 2, 50 * MiB}}},
      {"two kills: the log names one", true, {0, {}, {}}, {2, {}, {}}, {{7, "hog", {}}}, {}, {}, {}, {},
       {{Known::FromLog, "hog", 7, {}}, {}}},
      {"the log alone, no counter", true, {{}, {}, {}}, {{}, {}, {}}, {{7, "hog", {}}}, {}, {}, {}, {},
       {{Known::FromLog, "hog", 7, {}}}},
      {"a counter that went back", true, {5, {}, {}}, {2, {}, {}}, {}, {}, {}, {}, {}, {}},
      {"processes that went without a kill", false, {5, {}, {}}, {5, {}, {}}, {}, {}, {}, three, {}, {}},
      {"another user's kill guesses none of ours", false, {5, 1, {}}, {6, 1, {}}, {}, {}, {}, three, {three[0]}, {{}}},
      {"the user's own kill guesses ours", false, {5, 1, {}}, {6, 2, {}}, {}, {}, {}, three, {three[0]},
       {{Known::Vanished, "b", 2, 50 * MiB}}},
  };
  for (const LookCase& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureStrain strain;
    strain.entries["org.example.Viewer"] = "Image Viewer";
    strain.logReadable = c.logReadable;
    strain.counts = c.before;
    strain.units = c.unitsBefore;
    strain.processes = c.processesBefore;
    strain.logged = {{99, "before the start", {}}};  // already in the log: not news
    OomKillWatch watch(strain);
    watch.start();
    strain.counts = c.after;
    strain.logged = c.logged;
    strain.units = c.unitsAfter;
    strain.processes = c.processesAfter;
    EXPECT_EQ(watch.lookForVictims(), c.victims);
    // What was found is not found again.
    EXPECT_EQ(watch.lookForVictims(), std::vector<KillVictim>{});
  }
}

TEST(OomKillWatch, TheProcessesAreScannedEverySoManyLooksAndAtAKill) {
  FixtureStrain strain;
  strain.counts.system = 0;
  strain.processes = {{1, "a", 10 * MiB}, {2, "b", 50 * MiB}};
  OomKillWatch watch(strain);
  watch.start();
  EXPECT_EQ(strain.processReads, 1);
  for (int i = 1; i < OomKillWatch::looksPerScan; ++i) watch.lookForVictims();
  EXPECT_EQ(strain.processReads, 1) << "a scan at every look";
  watch.lookForVictims();
  EXPECT_EQ(strain.processReads, 2);
  // A process that went after the last scan is the candidate at a kill.
  strain.processes = {{1, "a", 10 * MiB}};
  strain.counts.system = 1;
  EXPECT_EQ(watch.lookForVictims(), (std::vector<KillVictim>{{Known::Vanished, "b", 2, 50 * MiB}}));
  // The log, where it can be read, names the victims: no process is scanned.
  FixtureStrain logged;
  logged.logReadable = true;
  OomKillWatch named(logged);
  named.start();
  for (int i = 0; i < 2 * OomKillWatch::looksPerScan; ++i) named.lookForVictims();
  EXPECT_EQ(logged.processReads, 0);
}

TEST(OomKillWatch, ALateRecordIsNotToldTwice) {
  FixtureStrain strain;
  strain.logReadable = true;
  strain.counts.system = 0;
  OomKillWatch watch(strain);
  watch.start();
  strain.counts.system = 1;  // counted before the log has the record
  EXPECT_EQ(watch.lookForVictims(), std::vector<KillVictim>{KillVictim{}});
  strain.logged = {{7, "hog", {}}};
  EXPECT_EQ(watch.lookForVictims(), std::vector<KillVictim>{});
  // A later kill with its record is told again.
  strain.counts.system = 2;
  strain.logged = {{8, "hog", {}}};
  EXPECT_EQ(watch.lookForVictims().size(), 1u);
}

TEST(OomKillWatch, ManyKillsAtOnceEndInOneSentence) {
  FixtureStrain strain;
  strain.logReadable = true;
  strain.counts.system = 0;
  OomKillWatch watch(strain);
  watch.start();
  strain.counts.system = 8;
  const std::vector<std::string> sentences = watch.look();
  ASSERT_EQ(sentences.size(), OomKillWatch::maxSentences);
  EXPECT_EQ(sentences.front(), "the system ended a process");
  EXPECT_EQ(sentences.back(), "the system ended " + std::to_string(8 - (OomKillWatch::maxSentences - 1)) +
                                  " more processes");
}

TEST(OomKillWatch, OomdKillsNameTheApp) {
  FixtureStrain strain;
  strain.entries["org.example.Viewer"] = "Image Viewer";
  OomKillWatch watch(strain);
  const char* user = "/user.slice/user-1000.slice/user@1000.service/app.slice/";
  EXPECT_EQ(watch.oomdKill(std::string(user) + "app-gnome-org.example.Viewer-4242.scope", "memory-pressure"),
            "systemd-oomd ended Image Viewer under memory pressure");
  EXPECT_EQ(watch.oomdKill(std::string(user) + "app-org.example.Other-1.scope", "memory-used"),
            "systemd-oomd ended org.example.Other for using too much memory and swap");
  EXPECT_EQ(watch.oomdKill("/system.slice/builder.service", "memory-pressure"),
            "systemd-oomd ended builder.service under memory pressure");
  EXPECT_EQ(watch.oomdKill("", ""), "systemd-oomd ended a cgroup");
}

}  // namespace
}  // namespace qv::test
