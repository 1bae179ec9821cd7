#pragma once
// The Qt host's dialogs: Qt's message boxes, colour and font dialogs, popup menus at the
// pointer and Qt's input dialog for a number.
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
  std::optional<int> askNumber(const std::string& title, const std::string& label, int value, int lo, int hi) override;
};

}  // namespace qv
