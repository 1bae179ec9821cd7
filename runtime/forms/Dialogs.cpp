#include "runtime/forms/Dialogs.h"

namespace qv {

int Dialogs::messageBox(const std::string&, int, const std::string&) { return 1; }
std::optional<OLE_COLOR> Dialogs::chooseColor(OLE_COLOR, const std::string&) { return std::nullopt; }
std::optional<FontChoice> Dialogs::chooseFont(const FontChoice&, const std::string&) { return std::nullopt; }
int Dialogs::popupMenu(const std::vector<MenuItem>&) { return -1; }
std::optional<std::string> Dialogs::inputBox(const std::string&, const std::string&, const std::string&) {
  return std::nullopt;
}
std::optional<int> Dialogs::askNumber(const std::string&, const std::string&, int, int, int) { return std::nullopt; }

Dialogs& dialogs() { return seamOf<Dialogs>().get(); }
Dialogs* setDialogs(Dialogs* role) { return seamOf<Dialogs>().install(role); }

}  // namespace qv
