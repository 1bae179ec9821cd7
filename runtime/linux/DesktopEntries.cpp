#include "runtime/linux/DesktopEntries.h"

#include <cstdlib>

#include "runtime/linux/WholeFile.h"

namespace qv {

namespace {
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

void addFolders(std::vector<std::string>& folders, std::string_view list) {
  while (!list.empty()) {
    const size_t colon = list.find(':');
    const std::string_view folder = list.substr(0, colon);
    // Only absolute folders count, as the desktop's own lookup has it.
    if (!folder.empty() && folder.front() == '/') folders.emplace_back(folder);
    if (colon == std::string_view::npos) break;
    list.remove_prefix(colon + 1);
  }
}
}  // namespace

std::optional<std::string> desktopEntryName(std::string_view text) {
  bool inEntry = false;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = trimmed(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '[') {
      inEntry = line == "[Desktop Entry]";
      continue;
    }
    if (!inEntry) continue;
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos || trimmed(line.substr(0, equals)) != "Name") continue;
    const std::string_view name = trimmed(line.substr(equals + 1));
    if (name.empty()) return std::nullopt;
    return std::string(name);
  }
  return std::nullopt;
}

std::vector<std::string> desktopDataFolders() {
  std::vector<std::string> folders;
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (dataHome && *dataHome == '/') folders.emplace_back(dataHome);
  else if (home && *home == '/') folders.push_back(std::string(home) + "/.local/share");
  const char* dataDirs = std::getenv("XDG_DATA_DIRS");
  addFolders(folders, dataDirs && *dataDirs ? dataDirs : "/usr/local/share:/usr/share");
  return folders;
}

std::optional<std::string> appNameOf(const std::string& appId, const std::vector<std::string>& folders) {
  if (appId.empty() || appId.find('/') != std::string::npos || appId == "." || appId == "..") return std::nullopt;
  for (const std::string& folder : folders) {
    const auto text = readWholeFile(folder + "/applications/" + appId + ".desktop");
    if (!text) continue;
    return desktopEntryName(*text);
  }
  return std::nullopt;
}

}  // namespace qv
