#include "runtime/qt/QtHost.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include "runtime/forms/Clock.h"
#include "runtime/forms/Dialogs.h"
#include "runtime/forms/Form.h"
#include "runtime/forms/Look.h"
#include "runtime/forms/TextRole.h"
#include "runtime/qt/ControlAccessible.h"
#include "runtime/qt/QtDialogs.h"
#include "runtime/qt/QtFormView.h"
#include "runtime/qt/QtLook.h"
#include "runtime/qt/QtText.h"

namespace qv {

void prepareScreenScaling() {
  // A whole device pixel ratio keeps every surface pixel a square of whole screen pixels; what is
  // left of a fractional scale goes into the dots per inch, so the layout takes that screen's twips
  // per pixel (12 at 120 dpi, 10 at 144 dpi) and draws one surface pixel per screen pixel.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
}

void preferImagesOverTheConnection() {
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
}

QtHost::QtHost() : m_text(std::make_unique<QtTextRole>()), m_dialogs(std::make_unique<QtDialogs>()) {
  QApplication::setQuitOnLastWindowClosed(false);
  setLook(currentLook());
  installControlAccessibility();
  readScreen();
  auto follow = [this](QScreen* screen) {
    if (!screen) return;
    connect(screen, &QScreen::geometryChanged, this, [this] { readScreen(); });
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, [this] { readScreen(); });
  };
  follow(QGuiApplication::primaryScreen());
  connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, [this, follow](QScreen* screen) {
    follow(screen);
    readScreen();
  });
}

QtHost::~QtHost() {
  // Forms that outlive the host must not reach a destroyed clock, dialog or screen.
  uninstall(setTextRole, *m_text);
  uninstall(setDialogs, *m_dialogs);
  uninstall(setDesktop, *this);
  uninstall(setClock, m_clock);
  uninstall(setViews, *this);
}

void setHost(QtHost* host) {
  setTextRole(host ? host->m_text.get() : nullptr);
  setDialogs(host ? host->m_dialogs.get() : nullptr);
  setDesktop(host);
  setClock(host ? &host->m_clock : nullptr);
  setViews(host);
}

void QtHost::readScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QSize size = screen->geometry().size();
  m_screen = {size.width(), size.height(), screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY()};
}

std::vector<ScreenRect> QtHost::screens() {
  std::vector<ScreenRect> rects;
  QList<QScreen*> all = QGuiApplication::screens();
  if (QScreen* primary = QGuiApplication::primaryScreen()) {
    all.removeAll(primary);
    all.prepend(primary);
  }
  for (const QScreen* screen : all) {
    const QRect g = screen->geometry();
    rects.push_back({g.x(), g.y(), g.width(), g.height()});
  }
  if (rects.empty()) return Desktop::screens();
  return rects;
}

bool QtHost::windowOrderSupported() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

void QtHost::setTopmost(Form& form, bool topmost) {
  if (auto* view = dynamic_cast<QtFormView*>(form.view())) view->setTopmost(topmost);
}

std::unique_ptr<FormView> QtHost::createView(Form& form) { return std::make_unique<QtFormView>(form); }

// Qt's quit first asks every window to close and gives up when one refuses, as a form's window does
// (its form decides); a program that quits is ending, and its other windows go with it.
void QtHost::quit() { QCoreApplication::exit(0); }

}  // namespace qv
