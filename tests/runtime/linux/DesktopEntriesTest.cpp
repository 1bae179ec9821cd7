// Desktop apps' names from their entries: the untranslated Name= of the [Desktop Entry] group, found
// by app id in the first data folder that has the entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "runtime/linux/DesktopEntries.h"
#include "support/FakeSystemFacts.h"

namespace qv::test {
namespace {

TEST(DesktopEntries, TheEntrysOwnUntranslatedName) {
  const struct {
    const char* text;
    std::optional<std::string> name;
  } cases[] = {
      {"[Desktop Entry]\nType=Application\nName=Image Viewer\nExec=viewer\n", "Image Viewer"},
      {"# comment\n[Desktop Entry]\r\nName[de]=Bildbetrachter\r\nName = Image Viewer \r\n", "Image Viewer"},
      {"[Desktop Action new]\nName=New Window\n[Desktop Entry]\nName=Viewer\n", "Viewer"},
      {"[Desktop Entry]\nGenericName=Viewer\n[Desktop Action new]\nName=New Window\n", std::nullopt},
      {"Name=Outside any group\n", std::nullopt},
      {"[Desktop Entry]\nName=\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(desktopEntryName(c.text), c.name) << c.text;
}

TEST(DesktopEntries, TheFirstFolderWithTheEntryNamesTheApp) {
  TempFolder homeFolder, systemFolder;
  const std::string home = homeFolder.path().string(), system = systemFolder.path().string();
  std::filesystem::create_directories(home + "/applications");
  std::filesystem::create_directories(system + "/applications");
  std::ofstream(home + "/applications/org.example.Viewer.desktop") << "[Desktop Entry]\nName=My Viewer\n";
  std::ofstream(system + "/applications/org.example.Viewer.desktop") << "[Desktop Entry]\nName=Viewer\n";
  std::ofstream(system + "/applications/org.example.Editor.desktop") << "[Desktop Entry]\nName=Editor\n";
  const std::vector<std::string> folders{home, system};
  const struct {
    const char* id;
    std::optional<std::string> name;
  } cases[] = {
      {"org.example.Viewer", "My Viewer"},
      {"org.example.Editor", "Editor"},
      {"org.example.Missing", std::nullopt},
      {"../applications/org.example.Editor", std::nullopt},  // an id is never a path
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(appNameOf(c.id, folders), c.name) << c.id;
}

}  // namespace
}  // namespace qv::test
