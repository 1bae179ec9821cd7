#include "WidgetHost.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include "runtime/forms/Clock.h"
#include "runtime/forms/Desktop.h"
#include "runtime/forms/Dialogs.h"
#include "runtime/forms/TextRole.h"
#include "runtime/pixels/Installed.h"
#include "runtime/qt/QtClock.h"
#include "runtime/qt/QtText.h"

namespace qv::qtw {

namespace {

// The widgets lay out one surface pixel per device-independent pixel, so the screen is always 96
// dots per inch to them; Qt scales the pixels to the display.
class WidgetScreen : public Desktop {
 public:
  ScreenInfo screen() override {
    ScreenInfo info;
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
      info.widthPx = s->geometry().width();
      info.heightPx = s->geometry().height();
    }
    return info;
  }
};

// What a library says of misuse: a warning, never a modal box over the program's window.
class WarningDialogs : public Dialogs {
 public:
  int messageBox(const std::string& text, int, const std::string& title) override {
    qWarning("%s: %s", title.c_str(), text.c_str());
    return 1;
  }
};

// A child of the application, so it goes (and uninstalls what it installed) before Qt does.
class WidgetHost : public QObject {
 public:
  explicit WidgetHost(QObject* app) : QObject(app) {}
  ~WidgetHost() override {
    uninstall(setTextRole, m_text);
    uninstall(setDialogs, warningDialogs());
    uninstall(setDesktop, m_screen);
    uninstall(setClock, m_clock);
  }

  // Serves each of its roles that nothing else serves.
  void fillIn() {
    if (!anyInstalled(setTextRole)) setTextRole(&m_text);
    if (!anyInstalled(setDialogs)) setDialogs(&warningDialogs());
    if (!anyInstalled(setDesktop)) setDesktop(&m_screen);
    if (!anyInstalled(setClock)) setClock(&m_clock);
  }

 private:
  QtTextRole m_text;
  WidgetScreen m_screen;
  QtClock m_clock;
};

}  // namespace

Dialogs& warningDialogs() {
  static WarningDialogs dialogs;
  return dialogs;
}

void ensureHost() {
  static QPointer<WidgetHost> host;  // goes with the application it was made for
  if (!QCoreApplication::instance()) return;
  if (!host) host = new WidgetHost(QCoreApplication::instance());
  host->fillIn();
}

}  // namespace qv::qtw
