// How a kill is told: the app behind a systemd unit's name, who was ended as far as it is known, and
// systemd-oomd's reasons in words.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/FigureText.h"
#include "app/KillTexts.h"

namespace qv::test {
namespace {

TEST(KillTexts, AppIdsOfUnits) {
  const struct {
    const char* unit;
    std::optional<std::string> appId;
  } cases[] = {
      {"app-gnome-org.example.Viewer-4242.scope", "org.example.Viewer"},
      {"app-org.example.Viewer-4242.scope", "org.example.Viewer"},
      {"app-gnome-org.example.Viewer-a1b2c3.scope", "org.example.Viewer"},
      {"app-gnome-org.example.Viewer@4242.service", "org.example.Viewer"},
      {"app-org.example.Viewer.service", "org.example.Viewer"},
      {"app-kde-my\\x2dtool-77.scope", "my-tool"},
      {"app-gnome-org.example.Viewer.scope", std::nullopt},  // a scope without its random part
      {"session-3.scope", std::nullopt},
      {"user@1000.service", std::nullopt},
      {"app.slice", std::nullopt},
      {"app--4242.scope", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(appIdOfUnit(c.unit), c.appId) << c.unit;
  EXPECT_EQ(unitOfCgroup("/user.slice/user-1000.slice/user@1000.service/app.slice/app-x-1.scope"), "app-x-1.scope");
  EXPECT_EQ(unitOfCgroup("/system.slice/foo.service/"), "foo.service");
}

TEST(KillTexts, WhoWasEndedAsFarAsItIsKnown) {
  setFigureFormat({",", "."});
  const int64_t used = 2254857830;  // 2.1 GiB
  const struct {
    KillVictim victim;
    const char* line;
  } cases[] = {
      {{KillVictim::Known::FromLog, "imageview", 4242, used},
       "Out of memory: the system ended imageview (PID 4242), which used 2.1 GiB"},
      {{KillVictim::Known::FromLog, "imageview", 4242, std::nullopt}, "Out of memory: the system ended imageview (PID 4242)"},
      {{KillVictim::Known::FromApp, "Image Viewer", std::nullopt, std::nullopt},
       "Out of memory: the system ended a process of Image Viewer"},
      {{KillVictim::Known::Vanished, "imageview", 4242, used},
       "Out of memory: the system ended a process, probably imageview (PID 4242), which used 2.1 GiB"},
      {{}, "Out of memory: the system ended a process"},
  };
  for (const auto& c : cases) EXPECT_EQ(killLine(kernelKillSentence(c.victim)), c.line);
  // The notice's body is the same sentence, begun and ended as one.
  EXPECT_EQ(killNoticeBody(kernelKillSentence(cases[0].victim)),
            "The system ended imageview (PID 4242), which used 2.1 GiB.");
}

TEST(KillTexts, OomdReasonsInWords) {
  const struct {
    const char* reason;
    const char* body;
  } cases[] = {
      {"memory-pressure", "systemd-oomd ended Image Viewer under memory pressure."},
      {"memory-used", "systemd-oomd ended Image Viewer for using too much memory and swap."},
      {"", "systemd-oomd ended Image Viewer."},
      {"oom", "systemd-oomd ended Image Viewer (its reason: oom)."},
  };
  for (const auto& c : cases) EXPECT_EQ(killNoticeBody(oomdKillSentence("Image Viewer", c.reason)), c.body) << c.reason;
}

}  // namespace
}  // namespace qv::test
