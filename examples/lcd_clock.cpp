// A desk clock: a green seven-segment readout that shows the time, its colons blinking on the
// readout's own timer.
// Run with --quit-after MS to close it after that many milliseconds.
#include <QApplication>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <Quorvane/LcdReadout>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("LCD clock"));
  auto* layout = new QVBoxLayout(&window);
  auto* clock = new qv::LcdReadout;
  clock->setForegroundColor(Qt::green);
  clock->setAlignment(Qt::AlignHCenter);
  clock->setDigitCount(7);  // six digits and two colons
  clock->setBlinkColon(true);
  clock->setShowUnlitSegments(true);
  layout->addWidget(clock);

  auto tick = [clock] { clock->display(QTime::currentTime().toString(QStringLiteral("hh:mm:ss"))); };
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, clock, tick);
  timer.start(1000);
  tick();

  window.resize(260, 60);
  window.show();
  const QStringList args = QApplication::arguments();
  if (const qsizetype at = args.indexOf(QStringLiteral("--quit-after")); at >= 0 && at + 1 < args.size())
    QTimer::singleShot(args[at + 1].toInt(), &app, &QApplication::quit);
  return app.exec();
}
