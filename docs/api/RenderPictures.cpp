// Draws the reference's pictures of the three widgets, as a program would show them, into PNG files:
// render_pictures FOLDER. Run offscreen by the docs build, so every build's pictures are the widgets'
// own pixels.
#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QImage>
#include <QWidget>
#include <cstdio>
#include <functional>

#include <Quorvane/LcdReadout>
#include <Quorvane/MessageBoard>
#include <Quorvane/PercentMeter>

namespace {

// Lays two widgets side by side on a plain background and saves the window's picture.
bool save(const QString& path, QWidget* first, QWidget* second) {
  QWidget window;
  window.setAutoFillBackground(true);
  window.setPalette(QPalette(Qt::white));
  auto* layout = new QHBoxLayout(&window);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(12);
  layout->addWidget(first);
  layout->addWidget(second);
  window.show();
  const bool ok = window.grab().toImage().save(path);
  if (!ok) std::fprintf(stderr, "render_pictures: cannot write %s\n", qPrintable(path));
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: render_pictures FOLDER\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  bool ok = true;

  auto* counter = new qv::LcdReadout;
  counter->setDigitCount(8);
  counter->display(1234567);
  counter->setFixedSize(counter->sizeHint());
  auto* clock = new qv::LcdReadout;
  clock->setForegroundColor(Qt::green);
  clock->setShowUnlitSegments(true);
  clock->display(QStringLiteral("12:34"));
  clock->setFixedSize(clock->sizeHint());
  ok &= save(folder.filePath(QStringLiteral("lcdreadout.png")), counter, clock);

  auto* still = new qv::MessageBoard;
  still->setEffect(qv::MessageBoard::Still);
  still->setText(QStringLiteral("Hello"));
  still->setFixedSize(180, 28);
  auto* plain = new qv::MessageBoard;
  plain->setEffect(qv::MessageBoard::Still);
  plain->setShowGrid(false);
  plain->setForegroundColor(QColor(255, 160, 0));
  plain->setText(QStringLiteral("12:34"));
  plain->setFixedSize(180, 28);
  ok &= save(folder.filePath(QStringLiteral("messageboard.png")), still, plain);

  auto* blocks = new qv::PercentMeter;
  blocks->setSolid(false);
  blocks->setValue(40);
  blocks->setFixedSize(blocks->sizeHint());
  auto* solid = new qv::PercentMeter;
  solid->setSolid(true);
  solid->setShowPercent(true);
  solid->setFillColor(QColor(0, 128, 0));
  solid->setValue(75);
  solid->setFixedSize(solid->sizeHint());
  ok &= save(folder.filePath(QStringLiteral("percentmeter.png")), blocks, solid);
  return ok ? 0 : 1;
}
