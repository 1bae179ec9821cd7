#pragma once
// The two things that cannot be asked of the session bus without waiting, done once per process on
// a thread of their own, so that a hung bus holds up that thread and never the windows: connecting to
// the bus (Qt waits for the bus's greeting) and Qt's own question, asked the first time a tray icon
// is made, whether its icons go over D-Bus (Qt then waits for the bus, the watcher's introspection
// and a property, and keeps the answer for the process's life). Start it after the QApplication;
// until it is done the bus counts as absent and no tray icon of Qt's is made.
#include <QObject>

namespace qv {

class BusStart : public QObject {
  Q_OBJECT

 public:
  // Starts the work the first time; later calls do nothing. Needs the QApplication.
  static void begin();
  // The one object that says when the work is done; it lives on the application's thread.
  static BusStart& instance();
  bool done() const;
  // Waits until the work is done; only for a caller that makes a tray icon of Qt's without having
  // asked whether there is an area (the host says there is none before the work is done).
  void wait() const;
  // Qt's choice: its tray icons go over D-Bus (a StatusNotifier watcher was there when it asked),
  // so that no XEmbed icon of Qt's can be had in this process. Meaningful once done.
  bool qtTrayOverDBus() const;

 signals:
  // Once, on the application's thread, when the work is done.
  void finished();

 private:
  BusStart() = default;
};

}  // namespace qv
