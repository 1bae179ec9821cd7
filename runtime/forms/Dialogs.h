#pragma once
// The host's dialogs: what asks the user and waits for the answer (message boxes, the colour and
// font dialogs, popup menus, a line of text, a number). Where none is installed, message boxes are
// answered OK at once and every dialog and menu is cancelled.
#include <optional>
#include <string>
#include <vector>

#include "runtime/pixels/Colors.h"
#include "runtime/pixels/Export.h"
#include "runtime/pixels/Installed.h"

namespace qv {

// A font as the font dialog and the font properties see it.
struct FontChoice {
  std::string name;
  double size = 8.0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethru = false;
  OLE_COLOR color = 0;
  bool operator==(const FontChoice&) const = default;
};

// One entry of a popup menu: a command with an id, or a submenu of items; no text: a separator.
struct MenuItem {
  std::string text;
  int id = -1;          // what popupMenu returns when this item is chosen
  bool checkable = false;
  bool checked = false;
  std::vector<MenuItem> items;  // non-empty: a submenu
  bool enabled = true;          // false: shown greyed, it cannot be chosen
};

class QV_EXPORT Dialogs {
 public:
  virtual ~Dialogs() = default;

  // A modal message box; returns the button pressed (1 for OK).
  virtual int messageBox(const std::string& text, int style, const std::string& title);
  // The colour dialog, opening on initial and titled title; nothing when the user cancels.
  virtual std::optional<OLE_COLOR> chooseColor(OLE_COLOR initial, const std::string& title);
  // The font dialog, opening on initial; nothing when the user cancels.
  virtual std::optional<FontChoice> chooseFont(const FontChoice& initial, const std::string& title);
  // A popup menu at the pointer; the id of the item chosen, or -1 when none is.
  virtual int popupMenu(const std::vector<MenuItem>& items);
  // A line of text asked for under prompt, opening on initial; nothing when the user cancels.
  virtual std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                              const std::string& initial);
  // Asks for a whole number from lo to hi, opening on value; nothing when the user cancels.
  virtual std::optional<int> askNumber(const std::string& title, const std::string& label, int value, int lo, int hi);
};

// Installed.h: nullptr puts the answering-at-once dialogs back; returns the ones installed before.
QV_EXPORT Dialogs& dialogs();
QV_EXPORT Dialogs* setDialogs(Dialogs* role);
using ScopedDialogs = Scoped<Dialogs, setDialogs>;

}  // namespace qv
