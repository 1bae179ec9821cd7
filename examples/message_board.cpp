// A message board that runs through a playlist: a marquee, an entry transition, a flash; each run's
// finished() signal starts the next one. Run with --quit-after MS to close it after that long.
#include <QApplication>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <array>

#include <Quorvane/MessageBoard>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Message board"));
  auto* layout = new QVBoxLayout(&window);
  auto* board = new qv::MessageBoard;
  board->setForegroundColor(QColor(255, 64, 0));
  board->setNotifyWhenFinished(true);
  board->setFlashCount(6);  // every flash run counts from it
  layout->addWidget(board);

  struct Run {
    qv::MessageBoard::Effect effect;
    const char* text;
  };
  static constexpr std::array<Run, 3> playlist{{{qv::MessageBoard::Marquee, "Welcome to the message board"},
                                                {qv::MessageBoard::EnterFromUpperLeft, "Transitions"},
                                                {qv::MessageBoard::Flash, "Flash!"}}};
  int next = 0;
  auto play = [board, &next] {
    const Run& run = playlist[static_cast<size_t>(next)];
    next = (next + 1) % static_cast<int>(playlist.size());
    board->setEffect(run.effect);
    board->setText(QString::fromUtf8(run.text));
  };
  QObject::connect(board, &qv::MessageBoard::finished, board, play, Qt::QueuedConnection);
  play();

  window.resize(400, 50);
  window.show();
  const QStringList args = QApplication::arguments();
  if (const qsizetype at = args.indexOf(QStringLiteral("--quit-after")); at >= 0 && at + 1 < args.size())
    QTimer::singleShot(args[at + 1].toInt(), &app, &QApplication::quit);
  return app.exec();
}
