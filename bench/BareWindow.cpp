// The yardstick for the monitor's running cost: the least a Qt Widgets program of the monitor's
// layout must do. A fixed 364 x 407 window with one 213 x 80 child holding an RGB32 image; every
// 100 ms the image scrolls 2 pixels left (memmove per row), a 2-pixel column is filled on the right
// and only the child repaints; every 1,000 ms /proc/meminfo is read once and parsed.
// With --read-each-step it reads /proc/meminfo at every step instead, as a graph that shows the
// moment's figure must: the difference is what that alone costs.
// With --with-controls it also shows the monitor's captions and Qt controls as plain Qt widgets (its
// titles and identification lines as labels in its face, the scan-rate text box and scroll bar, the
// two check boxes, the graph choice in a frame) and changes none of them: what a window with that
// text and those controls holds and costs at the least, next to the bare window that draws no text.
// bench/compare-monitors.sh runs it beside the monitor.
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <cstring>

namespace {

// MemTotal and MemAvailable in kB, parsed from one read of /proc/meminfo.
struct MemInfo {
  long long total = 0;
  long long available = 0;
};

long long fieldKb(const char* text, const char* name) {
  const char* at = std::strstr(text, name);
  return at ? std::strtoll(at + std::strlen(name), nullptr, 10) : 0;
}

MemInfo readMemInfo() {
  MemInfo info;
  const int fd = ::open("/proc/meminfo", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return info;
  char text[8192];
  const ssize_t got = ::read(fd, text, sizeof text - 1);
  ::close(fd);
  if (got <= 0) return info;
  text[got] = '\0';
  info.total = fieldKb(text, "MemTotal:");
  info.available = fieldKb(text, "MemAvailable:");
  return info;
}

class Graph : public QWidget {
 public:
  explicit Graph(QWidget* parent) : QWidget(parent), m_image(213, 80, QImage::Format_RGB32) {
    setGeometry(8, 300, 213, 80);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_image.fill(Qt::black);
  }

  void step(int y) {
    const int w = m_image.width();
    for (int row = 0; row < m_image.height(); ++row) {
      auto* line = reinterpret_cast<uint32_t*>(m_image.scanLine(row));
      std::memmove(line, line + 2, static_cast<size_t>(w - 2) * sizeof(uint32_t));
      const uint32_t color = row == y ? 0xFFFF0000u : 0xFF000000u;
      line[w - 2] = line[w - 1] = color;
    }
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(0, 0, m_image);
  }

 private:
  QImage m_image;
};

// The monitor's own places, in its twips (15 to a pixel at 96 dpi).
QRect placed(int left, int top, int width, int height) { return {left / 15, top / 15, width / 15, height / 15}; }

void addControls(QWidget& window) {
  // The monitor's controls are drawn in Qt's "Windows" style, its captions in its face and size.
  QApplication::setStyle(QStringLiteral("Windows"));
  QFont face(QStringLiteral("Liberation Sans"));
  face.setPixelSize(11);
  face.setStyleStrategy(QFont::NoAntialias);
  face.setHintingPreference(QFont::PreferFullHinting);
  window.setFont(face);
  struct Caption {
    int left, top, width;
    const char* text;
  };
  const Caption titles[] = {
      {45, 4215, 345, "Date"},
      {1785, 4215, 345, "Time"},
      {60, 2340, 1545, "Free Physical Memory"},
      {1785, 2340, 1395, "Free Virtual Memory"},
      {3525, 2340, 1455, "Free Paging Memory"},
      {3525, 2970, 1500, "Total Paging Memory"},
      {45, 15, 1365, "Total Memory Load"},
      {45, 570, 1590, "Physical Memory Load"},
      {45, 1140, 1440, "Virtual Memory Load"},
      {45, 1710, 1500, "Paging Memory Load"},
      {1785, 2970, 1440, "Total Virtual Memory"},
      {45, 2985, 1590, "Total Physical Memory"},
      {3630, 0, 765, "Scan Rate"},
      {4470, 270, 285, "Sec"},
      {60, 3600, 1605, "Used Physical Memory"},
      {1800, 3600, 1455, "Used Virtual Memory"},
      {3540, 3600, 1515, "Used Paging Memory"},
  };
  for (const Caption& c : titles)
    (new QLabel(QString::fromLatin1(c.text), &window))->setGeometry(placed(c.left, c.top, c.width, 195));
  // The identification lines, with texts of their kind.
  const char* lines[] = {"Linux 6.1.0", "x86_64, 4 processors", "user", "host", "Registered", "Quorvane 95 Pro"};
  for (int i = 0; i < 6; ++i) {
    auto* line = new QLabel(QString::fromLatin1(lines[i]), &window);
    line->setFrameStyle(QFrame::Box | QFrame::Plain);
    line->setGeometry(placed(3615, 615 + 285 * i, 1785, 255));
  }
  // The meters' figures, in the bold face the meters print them in.
  QFont bold = face;
  bold.setBold(true);
  bold.setPixelSize(13);
  for (int i = 0; i < 4; ++i) {
    auto* figure = new QLabel(QStringLiteral(" 42%"), &window);
    figure->setFont(bold);
    figure->setGeometry(placed(1500, 240 + 570 * i, 600, 285));
  }
  auto* rate = new QLineEdit(QStringLiteral("1"), &window);
  rate->setAlignment(Qt::AlignRight);
  rate->setReadOnly(true);
  rate->setGeometry(placed(3600, 240, 585, 285));
  (new QScrollBar(Qt::Vertical, &window))->setGeometry(placed(4230, 240, 195, 285));
  (new QCheckBox(QStringLiteral("Stay On Top"), &window))->setGeometry(placed(3540, 4230, 1845, 225));
  (new QCheckBox(QStringLiteral("Start Minimized"), &window))->setGeometry(placed(3540, 4500, 1845, 225));
  auto* frame = new QGroupBox(QStringLiteral("Real Time Graph"), &window);
  frame->setGeometry(placed(3300, 4740, 2100, 1320));
  const char* choices[] = {"Total Memory Load", "Physical Memory Load", "Virtual Memory Load", "Paging Memory Load"};
  for (int i = 0; i < 4; ++i)
    (new QRadioButton(QString::fromLatin1(choices[i]), frame))->setGeometry(placed(75, 225 + 270 * i, 1995, 225));
}

class Window : public QWidget {
 public:
  Window(bool readEachStep, bool withControls) : m_graph(this) {
    setFixedSize(364, 407);
    if (withControls) {
      addControls(*this);
      // Where the monitor has its graph, clear of the frame beside it.
      m_graph.move(placed(60, 4845, 3195, 1200).topLeft());
    }
    QObject::connect(&m_step, &QTimer::timeout, this, [this, readEachStep] {
      if (readEachStep) m_y = yOf(readMemInfo());
      m_graph.step(m_y);
    });
    if (!readEachStep) {
      QObject::connect(&m_refresh, &QTimer::timeout, this, [this] { m_y = yOf(readMemInfo()); });
      m_refresh.start(1000);
    }
    m_step.start(100);
  }

 private:
  static int yOf(const MemInfo& info) {
    return info.total > 0 ? static_cast<int>(80 * info.available / info.total) : 0;
  }

  Graph m_graph;
  QTimer m_step, m_refresh;
  int m_y = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  bool readEachStep = false, withControls = false;
  for (int i = 1; i < argc; ++i) {
    readEachStep = readEachStep || std::strcmp(argv[i], "--read-each-step") == 0;
    withControls = withControls || std::strcmp(argv[i], "--with-controls") == 0;
  }
  Window window(readEachStep, withControls);
  window.show();
  return app.exec();
}
