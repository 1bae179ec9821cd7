#pragma once
// The notification area of the tests: it keeps the icons it is given, says of the area what the test
// sets, and passes a click on an icon to its handler (clickTray). A test raises trayChanged itself.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/forms/NotificationArea.h"
#include "runtime/pixels/Surface.h"

namespace qv::test {

struct TrayIcon {
  uint32_t id;
  uint32_t pictureHandle;
  std::string tip;
  std::function<void(int32_t)> onMessage;
  std::function<Surface(int)> draw;  // the face of its last update; empty for the program's own icon
  int updates = 0;                   // how many times the icon was given a new face
};

class ScriptedTray : public NotificationArea {
 public:
  bool trayAvailable() override { return trayIsAvailable; }
  bool trayKnown() override { return trayIsKnown; }
  void trayAdd(uint32_t id, const Picture& icon, const std::string& tip,
               std::function<void(int32_t)> onMessage) override;
  void trayRemove(uint32_t id) override;
  void trayUpdate(uint32_t id, std::function<Surface(int)> draw, const std::string& tip) override;
  bool trayChangesReported() override { return trayChangesAreReported; }
  TrayPlacement trayPlacement(uint32_t id) override { return tray(id) ? trayPlacementAnswer : TrayPlacement::Refused; }

  // Sends a mouse message to the tray icon with this id, as a click on it would.
  void clickTray(uint32_t id, int32_t message);
  const TrayIcon* tray(uint32_t id) const;

  bool trayIsAvailable = true;
  bool trayIsKnown = true;  // false: the host is still finding out (a test raises trayChanged)
  // Whether the host tells of the notification area coming and going (a test raises trayChanged);
  // false: its user has to poll trayAvailable.
  bool trayChangesAreReported = false;
  // What the area says of every icon added (a test raises trayChanged when a pending answer comes).
  TrayPlacement trayPlacementAnswer = TrayPlacement::Shown;
  std::vector<TrayIcon> trayIcons;
};

}  // namespace qv::test
