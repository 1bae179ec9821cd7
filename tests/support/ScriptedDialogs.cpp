#include "ScriptedDialogs.h"

namespace qv::test {

namespace {
// The next answer of a script, or its empty answer once the script has run out.
template <class Answer>
Answer nextAnswer(std::deque<Answer>& script, Answer none) {
  if (script.empty()) return none;
  Answer answer = script.front();
  script.pop_front();
  return answer;
}
}  // namespace

int ScriptedDialogs::messageBox(const std::string& text, int style, const std::string& title) {
  messageBoxes.push_back({text, style, title});
  return 1;
}

std::optional<OLE_COLOR> ScriptedDialogs::chooseColor(OLE_COLOR initial, const std::string& title) {
  colorRequests.emplace_back(initial, title);
  return nextAnswer<std::optional<OLE_COLOR>>(colorAnswers, std::nullopt);
}

std::optional<FontChoice> ScriptedDialogs::chooseFont(const FontChoice& initial, const std::string& title) {
  fontRequests.emplace_back(initial, title);
  return nextAnswer<std::optional<FontChoice>>(fontAnswers, std::nullopt);
}

int ScriptedDialogs::popupMenu(const std::vector<MenuItem>& items) {
  menus.push_back(items);
  return nextAnswer(menuAnswers, -1);
}

std::optional<std::string> ScriptedDialogs::inputBox(const std::string& prompt, const std::string&, const std::string&) {
  inputPrompts.push_back(prompt);
  if (inputAnswers.empty()) return std::nullopt;
  auto answer = inputAnswers.front();
  inputAnswers.pop_front();
  return answer;
}

std::optional<int> ScriptedDialogs::askNumber(const std::string& title, const std::string& label, int value, int lo,
                                              int hi) {
  numberRequests.push_back({title, label, value, lo, hi});
  return nextAnswer<std::optional<int>>(numberAnswers, std::nullopt);
}

}  // namespace qv::test
