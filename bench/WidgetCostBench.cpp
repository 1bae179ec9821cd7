// What the three Qt widgets cost beside the stock widgets a Qt program would use instead, measured in
// one process with the two sides in alternating phases, so that a busy machine weighs on both alike:
//   100 LcdReadout vs 100 QLCDNumber, a new number each 100 ms;
//   100 PercentMeter vs 100 QProgressBar, a new value each 100 ms;
//   10 MessageBoard (300 x 28, the default marquee) vs 10 minimal scrollers of a prepared pixmap,
//   moving 3 pixels every 50 ms as the board does.
// CPU is the main thread's CPU time over a phase (where Qt paints on the offscreen platform), memory
// the growth of the heap in use (mallinfo2) from an empty shown window to one holding the widgets,
// shown and painted; what widgets share (a strip or sheet of the same colours) counts in full in
// every phase, spread over its widgets. Both are per widget, after a warm-up phase of each side.
// Prints a table and the ratios ours / stock.
//
//   bench_widget_cost [SECONDS_PER_PHASE] [ROUNDS] [readout|meter|board]
// (defaults 2 seconds, 3 rounds, all three comparisons).
#include <malloc.h>
#include <time.h>

#include <QApplication>
#include <QEventLoop>
#include <QGridLayout>
#include <QLCDNumber>
#include <QPainter>
#include <QProgressBar>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "widgets/qt/LcdReadout.h"
#include "widgets/qt/MessageBoard.h"
#include "widgets/qt/PercentMeter.h"

namespace {

double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

long heapInUse() {
  malloc_trim(0);
  return static_cast<long>(mallinfo2().uordblks);
}

// Lets the event loop run (timers, paints) for the given milliseconds, sleeping while it waits.
void runFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// The offscreen platform says at every layout that it keeps no size hints; nothing else is dropped.
QtMessageHandler standardHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.contains(QLatin1String("propagateSizeHints"))) return;
  standardHandler(type, context, text);
}

// The least a marquee needs: the text drawn once into a pixmap, shown through a window that moves 3
// pixels each step and repaints itself.
class PixmapScroller : public QWidget {
 public:
  explicit PixmapScroller(const QString& text) {
    QFont font;
    font.setPixelSize(20);
    const int textWidth = QFontMetrics(font).horizontalAdvance(text);
    m_strip = QPixmap(textWidth, 28);
    m_strip.fill(Qt::black);
    QPainter p(&m_strip);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(m_strip.rect(), Qt::AlignVCenter | Qt::AlignLeft, text);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedHeight(28);
    m_timer.setInterval(qv::MessageBoard::defaultInterval);
    connect(&m_timer, &QTimer::timeout, this, [this] {
      m_offset = (m_offset + 3) % (m_strip.width() + width());
      update();
    });
    m_timer.start();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.drawPixmap(width() - m_offset, 0, m_strip);
  }

 private:
  QPixmap m_strip;
  QTimer m_timer;
  int m_offset = 0;
};

// One side of a comparison: makes count widgets into a layout, and changes them at each tick.
struct Side {
  const char* name;
  std::function<QWidget*(int index)> make;
  std::function<void(QWidget*, int tick)> tick;  // null: the widgets move on their own
};

struct Comparison {
  const char* title;
  int count, columns, width, height, tickMs;
  Side ours, stock;
};

struct Figures {
  double cpuSeconds = 0;  // per widget, over all phases
  double bytes = 0;       // per widget, the mean over phases
  int phases = 0;
};

// One phase: a shown window, the widgets added and painted (the heap's growth), then the ticks run
// for the phase's length (the CPU time).
void runPhase(const Comparison& c, const Side& side, int ms, Figures& figures) {
  QWidget window;
  window.setAttribute(Qt::WA_DontShowOnScreen);
  auto* grid = new QGridLayout(&window);
  grid->setSpacing(2);
  const int rows = (c.count + c.columns - 1) / c.columns;
  window.resize(c.columns * (c.width + 2) + 20, rows * (c.height + 2) + 20);
  window.show();
  runFor(100);
  const long before = heapInUse();
  std::vector<QWidget*> widgets;
  for (int i = 0; i < c.count; ++i) {
    QWidget* w = side.make(i);
    w->setFixedSize(c.width, c.height);
    grid->addWidget(w, i / c.columns, i % c.columns);
    widgets.push_back(w);
  }
  runFor(200);
  figures.bytes += static_cast<double>(heapInUse() - before) / c.count;
  int tick = 0;
  QTimer ticker;
  ticker.setInterval(c.tickMs);
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    ++tick;
    if (side.tick)
      for (QWidget* w : widgets) side.tick(w, tick);
  });
  const double start = threadCpuSeconds();
  ticker.start();
  runFor(ms);
  ticker.stop();
  figures.cpuSeconds += (threadCpuSeconds() - start) / c.count;
  ++figures.phases;
}

void compare(const Comparison& c, int ms, int rounds) {
  // A phase of each side first, not counted: what a process makes once for good (fonts, the
  // classes' master glyph sheets, Qt's style data) is no cost of a widget.
  Figures warmUp;
  runPhase(c, c.ours, 200, warmUp);
  runPhase(c, c.stock, 200, warmUp);
  Figures ours, stock;
  for (int round = 0; round < rounds; ++round) {
    // Alternate which side goes first, so neither always meets a warmer cache.
    if (round % 2 == 0) {
      runPhase(c, c.ours, ms, ours);
      runPhase(c, c.stock, ms, stock);
    } else {
      runPhase(c, c.stock, ms, stock);
      runPhase(c, c.ours, ms, ours);
    }
  }
  const double seconds = ms / 1000.0 * rounds;
  const auto row = [&](const Side& side, const Figures& f) {
    std::printf("  %-16s CPU %8.3f ms/s per widget   heap %9.1f KB per widget\n", side.name,
                f.cpuSeconds / seconds * 1000.0, f.bytes / f.phases / 1024.0);
  };
  std::printf("%s (%d widgets of %d x %d, %d phases of %d ms each side)\n", c.title, c.count, c.width, c.height,
              rounds, ms);
  row(c.ours, ours);
  row(c.stock, stock);
  const double ownPixels = 4.0 * c.width * c.height;
  std::printf("  ratio ours/stock: CPU %.2f x, memory %.2f x (stock + own pixels: %.2f x)\n",
              ours.cpuSeconds / std::max(stock.cpuSeconds, 1e-12), ours.bytes / std::max(stock.bytes, 1.0),
              ours.bytes / std::max(stock.bytes + ownPixels * stock.phases, 1.0));
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  standardHandler = qInstallMessageHandler(quietHandler);
  const int ms = argc > 1 ? std::max(200, std::atoi(argv[1]) * 1000) : 2000;
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  const QString sentence = QStringLiteral("Memory in use 1234 MB of 8192 MB, swap 12 MB");

  const Comparison readouts{
      "LcdReadout vs QLCDNumber", 100, 10, 71, 25, 100,
      {"LcdReadout",
       [](int) {
         auto* w = new qv::LcdReadout;
         w->setDigitCount(5);
         return w;
       },
       [](QWidget* w, int tick) { static_cast<qv::LcdReadout*>(w)->display(tick % 100000); }},
      {"QLCDNumber",
       [](int) {
         auto* w = new QLCDNumber(5);
         w->setSegmentStyle(QLCDNumber::Flat);
         return w;
       },
       [](QWidget* w, int tick) { static_cast<QLCDNumber*>(w)->display(tick % 100000); }}};
  const Comparison meters{
      "PercentMeter vs QProgressBar", 100, 5, 150, 20, 100,
      {"PercentMeter", [](int) { return new qv::PercentMeter; },
       [](QWidget* w, int tick) { static_cast<qv::PercentMeter*>(w)->setValue(tick % 101); }},
      {"QProgressBar", [](int) { return new QProgressBar; },
       [](QWidget* w, int tick) { static_cast<QProgressBar*>(w)->setValue(tick % 101); }}};
  const Comparison boards{
      "MessageBoard vs a pixmap scroller", 10, 1, 300, 28, 1000,
      {"MessageBoard",
       [sentence](int) {
         auto* w = new qv::MessageBoard;
         w->setText(sentence);
         return w;
       },
       nullptr},
      {"pixmap scroller", [sentence](int) { return new PixmapScroller(sentence); }, nullptr}};

  const std::string only = argc > 3 ? argv[3] : "";
  const std::pair<const char*, const Comparison*> comparisons[] = {
      {"readout", &readouts}, {"meter", &meters}, {"board", &boards}};
  for (const auto& [name, comparison] : comparisons)
    if (only.empty() || only == name) compare(*comparison, ms, rounds);
  return 0;
}
