#pragma once
// The Qt host's dialogs: Qt's message boxes, colour and font dialogs, and popup menus at the pointer.
// Each shows what the running handler drew so far behind it first.
#include "runtime/forms/Dialogs.h"

namespace qv {

class QtDialogs : public Dialogs {
 public:
  int messageBox(const std::string& text, int style, const std::string& title) override;
  std::optional<OLE_COLOR> chooseColor(OLE_COLOR initial, const std::string& title) override;
  std::optional<FontChoice> chooseFont(const FontChoice& initial, const std::string& title) override;
  int popupMenu(const std::vector<MenuItem>& items) override;
  std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                      const std::string& initial) override;
};

}  // namespace qv
