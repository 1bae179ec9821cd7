#include "ScriptedTray.h"

#include <algorithm>

#include "runtime/pixels/Picture.h"

namespace qv::test {

void ScriptedTray::trayAdd(uint32_t id, const Picture& icon, const std::string& tip,
                           std::function<void(int32_t)> onMessage) {
  trayRemove(id);
  trayIcons.push_back({id, icon.Handle(), tip, std::move(onMessage), {}, 0});
}

void ScriptedTray::trayRemove(uint32_t id) {
  std::erase_if(trayIcons, [&](const TrayIcon& t) { return t.id == id; });
}

void ScriptedTray::trayUpdate(uint32_t id, std::function<Surface(int)> draw, const std::string& tip) {
  auto it = std::find_if(trayIcons.begin(), trayIcons.end(), [&](const TrayIcon& t) { return t.id == id; });
  if (it == trayIcons.end()) return;
  if (draw) {
    it->draw = std::move(draw);
    ++it->updates;
  }
  it->tip = tip;
}

const TrayIcon* ScriptedTray::tray(uint32_t id) const {
  auto it = std::find_if(trayIcons.begin(), trayIcons.end(), [&](const TrayIcon& t) { return t.id == id; });
  return it == trayIcons.end() ? nullptr : &*it;
}

void ScriptedTray::clickTray(uint32_t id, int32_t message) {
  const TrayIcon* icon = tray(id);
  if (!icon) return;
  auto handler = icon->onMessage;  // the handler may remove the icon
  if (handler) handler(message);
}

}  // namespace qv::test
