#include "ScriptedHost.h"

#include <QLocale>
#include <algorithm>

#include "runtime/pixels/Colors.h"
#include "runtime/forms/FormView.h"
#include "runtime/pixels/Picture.h"
#include "runtime/qt/QtFormView.h"
#include "runtime/qt/QtText.h"
#include "runtime/forms/Form.h"

namespace qv::test {

ScriptedHost::ScriptedHost() = default;
ScriptedHost::~ScriptedHost() = default;

int ScriptedHost::textWidth(const FontSpec& font, const std::string& text, double dpiY) {
  return qtTextWidth(font, text, dpiY);
}

int ScriptedHost::textHeight(const FontSpec& font, double dpiY) { return qtTextHeight(font, dpiY); }

void ScriptedHost::drawText(Surface& surface, const FontSpec& font, double dpiY, int x, int y,
                            const std::string& text, uint32_t color, bool opaque, uint32_t back) {
  qtDrawText(surface, font, dpiY, x, y, text, color, opaque, back);
}

std::string ScriptedHost::thousandsSeparator() { return QLocale::system().groupSeparator().toStdString(); }

int ScriptedHost::messageBox(const std::string& text, int style, const std::string& title) {
  messageBoxes.push_back({text, style, title});
  return 1;
}

std::optional<OLE_COLOR> ScriptedHost::chooseColor(OLE_COLOR initial, const std::string& title) {
  colorRequests.emplace_back(initial, title);
  if (colorAnswers.empty()) return std::nullopt;
  auto answer = colorAnswers.front();
  colorAnswers.pop_front();
  return answer;
}

std::optional<FontChoice> ScriptedHost::chooseFont(const FontChoice& initial, const std::string& title) {
  fontRequests.emplace_back(initial, title);
  if (fontAnswers.empty()) return std::nullopt;
  auto answer = fontAnswers.front();
  fontAnswers.pop_front();
  return answer;
}

void ScriptedHost::trayAdd(uint32_t id, const Picture& icon, const std::string& tip,
                           std::function<void(int32_t)> onMessage) {
  trayRemove(id);
  trayIcons.push_back({id, icon.Handle(), tip, std::move(onMessage), {}, 0});
}

void ScriptedHost::trayRemove(uint32_t id) {
  std::erase_if(trayIcons, [&](const TrayIcon& t) { return t.id == id; });
}

void ScriptedHost::trayUpdate(uint32_t id, std::function<Surface(int)> draw, const std::string& tip) {
  auto it = std::find_if(trayIcons.begin(), trayIcons.end(), [&](const TrayIcon& t) { return t.id == id; });
  if (it == trayIcons.end()) return;
  if (draw) {
    it->draw = std::move(draw);
    ++it->updates;
  }
  it->tip = tip;
}

int ScriptedHost::popupMenu(const std::vector<MenuItem>& items) {
  menus.push_back(items);
  if (menuAnswers.empty()) return -1;
  const int id = menuAnswers.front();
  menuAnswers.pop_front();
  return id;
}

bool ScriptedHost::notify(const std::string& summary, const std::string& body) {
  if (!notificationServiceAvailable) return false;
  notices.push_back({summary, body});
  return true;
}

const TrayIcon* ScriptedHost::tray(uint32_t id) const {
  auto it = std::find_if(trayIcons.begin(), trayIcons.end(), [&](const TrayIcon& t) { return t.id == id; });
  return it == trayIcons.end() ? nullptr : &*it;
}

void ScriptedHost::clickTray(uint32_t id, int32_t message) {
  const TrayIcon* icon = tray(id);
  if (!icon) return;
  auto handler = icon->onMessage;  // the handler may remove the icon
  if (handler) handler(message);
}

void ScriptedHost::setTopmost(Form& form, bool topmost) {
  topmostCalls.emplace_back(&form, topmost);
  // A real window is put into or out of the always-on-top band as the program's host does it.
  if (auto* view = dynamic_cast<QtFormView*>(form.view())) view->setTopmost(topmost);
}

std::unique_ptr<FormView> ScriptedHost::createView(Form& form) {
  return viewFactory ? viewFactory(form) : nullptr;
}

HostFixtureGuard::HostFixtureGuard() {
  resetSystemPalette();
  setHost(&m_host);
}

HostFixtureGuard::~HostFixtureGuard() { setHost(nullptr); }

}  // namespace qv::test
