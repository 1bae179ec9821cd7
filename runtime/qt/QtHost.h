#pragma once
// The host of a program of forms on Qt: text in Qt's fonts, Qt's message boxes, colour and font
// dialogs and popup menus, the desktop's screens and window order, the real-time clock and one
// QtFormView per shown form. setHost installs it into each of those roles (runtime/forms/Host.h);
// the notification area and desktop notices are the monitor's (runtime/qt_desktop).
//
// Make it after the QApplication and before any form. It turns off quit-on-last-window-closed (the
// program ends only when its main form unloads; closing the compact meter while the main window sits
// in the notification area must not end it) and applies the current look (runtime/forms/Look.h): Qt's
// "Windows" style, the application palette and the runtime's system colours.
#include <QObject>
#include <memory>

#include "runtime/forms/Host.h"  // every role, as programs that include this header expect
#include "runtime/pixels/Export.h"
#include "runtime/qt/QtClock.h"
#include "runtime/qt/QtLook.h"

namespace qv {

class QtDialogs;
class QtHost;
class QtTextRole;

// Installs host into its roles (text, dialogs, desktop, clock and views), or (nullptr) puts back
// the headless ones in each.
QV_EXPORT void setHost(QtHost* host);

class QV_EXPORT QtHost : public QObject, public Desktop, public Views {
 public:
  QtHost();
  ~QtHost() override;

  void setTopmost(Form& form, bool topmost) override;
  // False on a Wayland session without X11 (Qt's wayland platform).
  bool windowOrderSupported() override;
  void setTaskVisible(bool visible) override { m_taskVisible = visible; }
  bool taskVisible() const { return m_taskVisible; }
  ScreenInfo screen() override { return m_screen; }
  std::vector<ScreenRect> screens() override;
  void quit() override;
  std::unique_ptr<FormView> createView(Form& form) override;

  friend void setHost(QtHost* host);

 private:
  void readScreen();

  std::unique_ptr<QtTextRole> m_text;
  std::unique_ptr<QtDialogs> m_dialogs;
  QtClock m_clock;
  ScreenInfo m_screen;
  bool m_taskVisible = true;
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
