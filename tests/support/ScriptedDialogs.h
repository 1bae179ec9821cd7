#pragma once
// The dialogs of the tests: message boxes are recorded and answered OK, the colour and font dialogs
// popup menus and the number dialog answer from a script (an empty script cancels).
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/forms/Dialogs.h"

namespace qv::test {

struct MessageBoxCall {
  std::string text;
  int style;
  std::string title;
};

class ScriptedDialogs : public Dialogs {
 public:
  int messageBox(const std::string& text, int style, const std::string& title) override;
  std::optional<OLE_COLOR> chooseColor(OLE_COLOR initial, const std::string& title) override;
  std::optional<FontChoice> chooseFont(const FontChoice& initial, const std::string& title) override;
  int popupMenu(const std::vector<MenuItem>& items) override;
  std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                      const std::string& initial) override;
  std::optional<int> askNumber(const std::string& title, const std::string& label, int value, int lo, int hi) override;

  std::vector<MessageBoxCall> messageBoxes;
  // Answers of the colour and font dialogs, taken in order; an empty script (or nullopt) cancels.
  std::deque<std::optional<OLE_COLOR>> colorAnswers;
  std::deque<std::optional<FontChoice>> fontAnswers;
  std::vector<std::pair<OLE_COLOR, std::string>> colorRequests;
  std::vector<std::pair<FontChoice, std::string>> fontRequests;
  // Popup menus shown, and the ids to answer them with in order (an empty script chooses nothing).
  std::vector<std::vector<MenuItem>> menus;
  std::deque<int> menuAnswers;
  // Lines of text asked for (the prompts), and the answers in order (an empty script cancels).
  std::vector<std::string> inputPrompts;
  std::deque<std::optional<std::string>> inputAnswers;
  // Numbers asked for (title, label, value, lo, hi), and the answers in order (empty: cancelled).
  struct NumberRequest {
    std::string title, label;
    int value, lo, hi;
  };
  std::vector<NumberRequest> numberRequests;
  std::deque<std::optional<int>> numberAnswers;
};

}  // namespace qv::test
