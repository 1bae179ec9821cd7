// A percent meter driven by a slider, the figure shown on the bar.
// Run with --quit-after MS to close it after that many milliseconds.
#include <QApplication>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <Quorvane/PercentMeter>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Percent meter"));
  auto* layout = new QVBoxLayout(&window);
  auto* meter = new qv::PercentMeter;
  meter->setShowPercent(true);
  meter->setFillColor(QColor(0, 0, 160));
  auto* slider = new QSlider(Qt::Horizontal);
  slider->setRange(0, 100);
  QObject::connect(slider, &QSlider::valueChanged, meter, &qv::PercentMeter::setValue);
  slider->setValue(65);
  layout->addWidget(meter);
  layout->addWidget(slider);

  window.resize(260, 70);
  window.show();
  const QStringList args = QApplication::arguments();
  if (const qsizetype at = args.indexOf(QStringLiteral("--quit-after")); at >= 0 && at + 1 < args.size())
    QTimer::singleShot(args[at + 1].toInt(), &app, &QApplication::quit);
  return app.exec();
}
