// The monitor's entry: the Qt application, the Qt host and the desktop services, and Main, whose
// Load runs the start-up.
#include <QApplication>
#include <QDBusConnection>
#include <QLocale>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "FigureText.h"
#include "LookSetting.h"
#include "Main.h"
#include "RunningCopy.h"
#include "Session.h"
#include "modSettings.h"
#include "runtime/forms/App.h"
#include "runtime/forms/DesktopNotices.h"
#include "runtime/forms/Look.h"
#include "runtime/forms/NotificationArea.h"
#include "runtime/forms/SystemWatches.h"
#include "runtime/qt/QtHost.h"
#include "runtime/qt_desktop/DisplayCheck.h"
#include "runtime/qt_desktop/QtDesktopServices.h"
#include "runtime/qt_desktop/SessionEnd.h"
#include "runtime/qt_desktop/SingleInstance.h"
#include "runtime/qt_network/QtNetwork.h"
#include "WatchedMachines.h"

int main(int argc, char** argv) {
  // Decided before Qt sees the arguments: the program takes none of Qt's either. The text goes out
  // through stdio: a translation unit with the standard streams sets up their locales at every start,
  // some 300 KB of resident pages for a program that prints only when asked to.
  qv::CommandLine line;
  if (argc > 1) {
    std::ostringstream out, err;
    line = qv::handleCommandLine(std::vector<std::string>(argv + 1, argv + argc), out, err);
    if (line.exitStatus) {
      std::fputs(out.str().c_str(), stdout);
      std::fputs(err.str().c_str(), stderr);
      return *line.exitStatus;
    }
  }
  // On a Wayland session with XWayland, run through X11: only there can the window stay on top and
  // come back where it was.
  if (qv::preferX11Platform(std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY"), std::getenv("QT_QPA_PLATFORM")))
    qputenv("QT_QPA_PLATFORM", "xcb");
  qv::prepareScreenScaling();
  qv::preferImagesOverTheConnection();
  // Where Qt would find no display it would abort; one line says why instead.
  if (qv::reportUnreachableDisplay("quorvane")) return 1;
  QApplication app(argc, argv);
  if (const QScreen* screen = QGuiApplication::primaryScreen(); screen && screen->depth() < qv::MinimumColorDepth) {
    std::fprintf(stderr, "Quorvane 95 Pro needs a display of %d or more bits per pixel; this one has %d.\n",
                 qv::MinimumColorDepth, screen->depth());
    return 1;
  }
  // A second start brings the running window back and ends.
  qv::SingleInstance instance(QDBusConnection::sessionBus(), qv::BusName);
  QStringList machines;
  for (const std::string& address : line.valuesOf(qv::MachineOption)) machines << QString::fromStdString(address);
  if (!line.has(qv::NewInstanceFlag) && qv::handOverToRunningCopy(instance, machines)) return 0;
  qv::setLook(qv::lookForRun(qv::storedLook(qv::settingsStore())));
  // The program ends when Main unloads, not when its last window closes: closing the compact meter
  // while Main is in the notification area must not end it.
  QApplication::setQuitOnLastWindowClosed(false);
  qv::QtHost host;
  qv::QtDesktopServices desktopServices;
  qv::QtNetwork network;
  const qv::ScopedNetwork networkInUse(network);
  // Tooltips group digits the desktop's way; the readouts keep their plain figures.
  const QLocale locale;
  qv::setFigureFormat({locale.groupSeparator().toStdString(), locale.decimalPoint().toStdString()});
  qv::setHost(&host);
  const qv::ScopedNotificationArea notificationArea(desktopServices);
  const qv::ScopedDesktopNotices notices(desktopServices);
  const qv::ScopedSystemWatches systemWatches(desktopServices);
  qv::App::setProductName("Quorvane 95 Pro");

  int result = 0;
  {
    qv::Main main;
    // Logout, SIGTERM, SIGHUP and SIGINT end the program as its close box does, settings saved.
    qv::SessionEnd sessionEnd([&main] { main.endSession(); }, [&main] { main.commitSession(); });
    main.Load();
    // Started minimized, the window waits in the notification area.
    if (qv::isTrue(main.state().MainShown)) main.Show();
    instance.onActivate([&main] { main.bringBack(); });
    // Machines asked for on this start's command line, and on later starts' through the bus.
    auto watch = [&main](const QStringList& addresses) {
      for (const QString& address : addresses)
        if (main.machines()) main.machines()->watch(address.toStdString());
    };
    watch(machines);
    instance.onOpen(watch);
    result = app.exec();
    instance.onOpen({});
    instance.onActivate({});
  }  // Main and its timers go while the host that runs them is still installed
  qv::setHost(nullptr);
  return result;
}
