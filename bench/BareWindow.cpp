// The yardstick for the monitor's running cost: the least a Qt Widgets program of the monitor's
// layout must do. A fixed 364 x 407 window with one 213 x 80 child holding an RGB32 image; every
// 100 ms the image scrolls 2 pixels left (memmove per row), a 2-pixel column is filled on the right
// and only the child repaints; every 1,000 ms /proc/meminfo is read once and parsed.
// With --read-each-step it reads /proc/meminfo at every step instead, as a graph that shows the
// moment's figure must: the difference is what that alone costs.
// bench/compare-monitors.sh runs it beside the monitor.
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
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

class Window : public QWidget {
 public:
  explicit Window(bool readEachStep) : m_graph(this) {
    setFixedSize(364, 407);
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
  const bool readEachStep = argc > 1 && std::strcmp(argv[1], "--read-each-step") == 0;
  Window window(readEachStep);
  window.show();
  return app.exec();
}
