#pragma once
// The program's host: Qt's message boxes, colour and font dialogs, notification-area icons, window
// order, the primary screen, the real-time clock and one QtFormView per shown form.
//
// Make it after the QApplication and before any form. It turns off quit-on-last-window-closed (the
// program ends only when its main form unloads; closing the compact meter while the main window sits
// in the notification area must not end it) and applies the current look (runtime/forms/Look.h): Qt's
// "Windows" style, the application palette and the runtime's system colours.
#include <QIcon>
#include <QImage>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>

#include "runtime/qt/QtClock.h"
#include "runtime/qt/QtLook.h"
#include "runtime/forms/Host.h"
#include "runtime/pixels/Export.h"

class QSystemTrayIcon;

namespace qv {

class QtNotifications;
class StatusNotifierItem;
class TrayWatch;

class QV_EXPORT QtHost : public QObject, public Host {
 public:
  QtHost();
  ~QtHost() override;

  int textWidth(const FontSpec& font, const std::string& text, double dpiY) override;
  int textHeight(const FontSpec& font, double dpiY) override;
  void drawText(Surface& surface, const FontSpec& font, double dpiY, int x, int y, const std::string& text,
                uint32_t color, bool opaque, uint32_t back) override;
  std::string thousandsSeparator() override;

  int messageBox(const std::string& text, int style, const std::string& title) override;
  std::optional<OLE_COLOR> chooseColor(OLE_COLOR initial, const std::string& title) override;
  std::optional<FontChoice> chooseFont(const FontChoice& initial, const std::string& title) override;

  // From what the watches keep: no question to the desktop waits for its answer.
  bool trayAvailable() override;
  // Once the bus has answered the first questions about the areas, or 5 s have gone by.
  bool trayKnown() override;
  void trayAdd(uint32_t id, const Picture& icon, const std::string& tip,
               std::function<void(int32_t message)> onMessage) override;
  void trayRemove(uint32_t id) override;
  void trayUpdate(uint32_t id, std::function<Surface(int size)> draw, const std::string& tip) override;
  // On X11, and wherever the area is served over D-Bus, from the desktop's events.
  bool trayChangesReported() override;
  // On a StatusNotifier host, Pending until the watcher has answered the icon's registration.
  TrayPlacement trayPlacement(uint32_t id) override;
  int popupMenu(const std::vector<MenuItem>& items) override;
  bool notify(const std::string& summary, const std::string& body) override;

  void setTopmost(Form& form, bool topmost) override;
  // False on a Wayland session without X11 (Qt's wayland platform).
  bool windowOrderSupported() override;
  void setTaskVisible(bool visible) override { m_taskVisible = visible; }
  bool taskVisible() const { return m_taskVisible; }
  ScreenInfo screen() override { return m_screen; }
  std::vector<ScreenRect> screens() override;
  Clock& clock() override { return m_clock; }
  std::unique_ptr<FormView> createView(Form& form) override;
  void quit() override;

  // The icon with this id, Qt's (on an XEmbed area) or the program's own (on a StatusNotifier host),
  // or null; for tests.
  QSystemTrayIcon* trayIcon(uint32_t id) const;
  StatusNotifierItem* trayItem(uint32_t id) const;

  // The mouse message that an activation of a tray icon stands for, or 0 for none.
  static int32_t trayMessage(int reason);

 private:
  void readScreen();
  // The session bus has been reached (or found missing): the watches begin.
  void busReached();
  // What is known of the areas may have changed.
  void trayWatchChanged();
  void sendTrayMessage(uint32_t id, int32_t message);
  // Qt's icon of the picture, the same one for the same picture.
  QIcon trayQIcon(const Picture& icon, const QImage& picture);

  // One icon: Qt's on an XEmbed area, the program's own on a StatusNotifier host.
  struct Tray {
    QSystemTrayIcon* icon = nullptr;
    StatusNotifierItem* item = nullptr;
    unsigned watcher = 0;  // the watcher's generation the item registered with
    std::function<void(int32_t message)> onMessage;
  };
  QtClock m_clock;
  ScreenInfo m_screen;
  std::map<uint32_t, Tray> m_trays;
  // Sees the application's events only while an icon is shown: nothing else needs it.
  QObject* m_trayRelease = nullptr;
  bool m_taskVisible = true;
  QImage m_trayPicture;  // the picture of m_trayQIcon
  QIcon m_trayQIcon;
  bool m_trayGaveUp = false;  // the bus did not answer in time: what is unknown counts as absent
  std::unique_ptr<QtNotifications> m_notifications;  // made once the bus is reached
  std::unique_ptr<TrayWatch> m_trayWatch;            // made once the bus is reached
};

// Call before making the QApplication: whole scale factors stay Qt's device pixel ratio (2 doubles
// every surface pixel), fractional ones become the screen's dots per inch, so windows take the
// right size while every surface pixel is one screen pixel.
QV_EXPORT void prepareScreenScaling();

// Call before making the QApplication: on X11, window pixels go to the server over the connection
// instead of through shared memory. Shared memory costs a round trip before every paint, which is
// most of what a small repaint ten times a second costs; sent over the connection, the few columns
// of a scrolled graph (the server moves the rest) cost the program and the server less. A choice
// already made in the environment stands.
QV_EXPORT void preferImagesOverTheConnection();

}  // namespace qv
