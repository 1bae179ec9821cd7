#pragma once
// The names desktop apps give themselves: the Name= of an app's desktop entry, found by its app id
// ("org.example.Viewer" -> applications/org.example.Viewer.desktop) in the XDG data folders.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The Name= of the [Desktop Entry] group of an entry's text (the untranslated one); empty where
// there is none.
std::optional<std::string> desktopEntryName(std::string_view entryText);

// The data folders in the order the desktop looks in them: $XDG_DATA_HOME (else ~/.local/share),
// then $XDG_DATA_DIRS (else /usr/local/share and /usr/share).
std::vector<std::string> desktopDataFolders();

// The name of the app with this id in the first folder whose applications/ holds its entry; empty
// where none does, or the id could name a path ("..", "/").
std::optional<std::string> appNameOf(const std::string& appId, const std::vector<std::string>& folders);

}  // namespace qv
