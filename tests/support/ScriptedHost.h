#pragma once
// The test double of the host: it records what it was asked (message boxes, dialogs, tray, window
// order, which it passes on to a real window where a form has one), answers dialogs from a script,
// runs timers on a virtual clock and makes no windows unless a test asks for Qt views.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "runtime/forms/Clock.h"
#include "runtime/forms/Host.h"
#include "runtime/pixels/Surface.h"

namespace qv::test {

struct MessageBoxCall {
  std::string text;
  int style;
  std::string title;
};

struct TrayIcon {
  uint32_t id;
  uint32_t pictureHandle;
  std::string tip;
  std::function<void(int32_t)> onMessage;
  std::function<Surface(int)> draw;  // the face of its last update; empty for the program's own icon
  int updates = 0;                   // how many times the icon was given a new face
};

struct Notice {
  std::string summary;
  std::string body;
};

class ScriptedHost : public Host {
 public:
  ScriptedHost();
  ~ScriptedHost() override;

  // Text is measured and drawn with Qt's fonts, as in the program.
  int textWidth(const FontSpec& font, const std::string& text, double dpiY) override;
  int textHeight(const FontSpec& font, double dpiY) override;
  void drawText(Surface& surface, const FontSpec& font, double dpiY, int x, int y, const std::string& text,
                uint32_t color, bool opaque, uint32_t back) override;
  std::string thousandsSeparator() override;

  int messageBox(const std::string& text, int style, const std::string& title) override;
  std::optional<OLE_COLOR> chooseColor(OLE_COLOR initial, const std::string& title) override;
  std::optional<FontChoice> chooseFont(const FontChoice& initial, const std::string& title) override;
  bool trayAvailable() override { return trayIsAvailable; }
  bool trayKnown() override { return trayIsKnown; }
  void trayAdd(uint32_t id, const Picture& icon, const std::string& tip,
               std::function<void(int32_t)> onMessage) override;
  void trayRemove(uint32_t id) override;
  void trayUpdate(uint32_t id, std::function<Surface(int)> draw, const std::string& tip) override;
  bool trayChangesReported() override { return trayChangesAreReported; }
  TrayPlacement trayPlacement(uint32_t id) override { return tray(id) ? trayPlacementAnswer : TrayPlacement::Refused; }
  int popupMenu(const std::vector<MenuItem>& items) override;
  bool notify(const std::string& summary, const std::string& body) override;
  void setTopmost(Form& form, bool topmost) override;
  bool windowOrderSupported() override { return windowOrderIsSupported; }
  void setTaskVisible(bool visible) override { taskVisibleCalls.push_back(visible); }
  ScreenInfo screen() override { return screenInfo; }
  std::vector<ScreenRect> screens() override { return screenRects.empty() ? Host::screens() : screenRects; }
  Clock& clock() override { return virtualClock; }
  std::unique_ptr<FormView> createView(Form& form) override;
  void quit() override { ++quitCalls; }

  // Sends a mouse message to the tray icon with this id, as a click on it would.
  void clickTray(uint32_t id, int32_t message);
  const TrayIcon* tray(uint32_t id) const;

  // What the tests script and read.
  ScreenInfo screenInfo;
  std::vector<ScreenRect> screenRects;  // several monitors; empty: screenInfo's one at the origin
  VirtualClock virtualClock;
  std::vector<MessageBoxCall> messageBoxes;
  // Answers of the colour and font dialogs, taken in order; an empty script (or nullopt) cancels.
  std::deque<std::optional<OLE_COLOR>> colorAnswers;
  std::deque<std::optional<FontChoice>> fontAnswers;
  std::vector<std::pair<OLE_COLOR, std::string>> colorRequests;
  std::vector<std::pair<FontChoice, std::string>> fontRequests;
  bool trayIsAvailable = true;
  bool trayIsKnown = true;  // false: the host is still finding out (a test raises trayChanged)
  // Whether the host tells of the notification area coming and going (a test raises trayChanged);
  // false: its user has to poll trayAvailable.
  bool trayChangesAreReported = false;
  // What the area says of every icon added (a test raises trayChanged when a pending answer comes).
  TrayPlacement trayPlacementAnswer = TrayPlacement::Shown;
  bool windowOrderIsSupported = true;  // false: a Wayland session without X11
  std::vector<TrayIcon> trayIcons;
  std::vector<std::pair<Form*, bool>> topmostCalls;
  std::vector<bool> taskVisibleCalls;
  int quitCalls = 0;
  // Popup menus shown, and the ids to answer them with in order (an empty script chooses nothing).
  std::vector<std::vector<MenuItem>> menus;
  std::deque<int> menuAnswers;
  // Notices sent; with no service, notify answers false and records nothing.
  bool notificationServiceAvailable = true;
  std::vector<Notice> notices;
  // With this set, forms get real Qt views (on the offscreen platform in tests).
  std::function<std::unique_ptr<FormView>(Form&)> viewFactory;
};

// Installs a fresh ScriptedHost for the length of a test.
class HostFixtureGuard {
 public:
  HostFixtureGuard();
  ~HostFixtureGuard();
  ScriptedHost& host() { return m_host; }

 private:
  ScriptedHost m_host;
};

}  // namespace qv::test
