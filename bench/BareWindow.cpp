// The yardstick for the monitor's running cost: a bare Qt window that does the same periodic work in
// the plainest way (twenty reads of /proc/meminfo a second and a 213 x 80 graph redrawn ten times a
// second, a seven-read refresh once a second). bench/measure-monitor.sh runs it beside the monitor.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

qint64 readMemAvailable() {
  QFile file("/proc/meminfo");
  if (!file.open(QIODevice::ReadOnly)) return 0;
  const QByteArray text = file.readAll();
  const int at = text.indexOf("MemAvailable:");
  return at < 0 ? 0 : text.mid(at + 13, 20).trimmed().split(' ').value(0).toLongLong();
}

class GraphWindow : public QWidget {
 public:
  GraphWindow() : m_graph(213, 80, QImage::Format_RGB32) {
    setFixedSize(364, 407);
    m_graph.fill(Qt::black);
    connect(&m_step, &QTimer::timeout, this, [this] {
      const qint64 a = readMemAvailable(), b = readMemAvailable();
      QPainter p(&m_graph);
      p.drawImage(0, 0, m_graph, 2, 0, 211, 80);
      p.fillRect(211, 0, 2, 80, Qt::black);
      p.setPen(Qt::red);
      p.drawLine(210, static_cast<int>(a % 80), 212, static_cast<int>(b % 80));
      update(0, 300, 213, 80);
    });
    connect(&m_refresh, &QTimer::timeout, this, [this] {
      for (int i = 0; i < 7; ++i) m_last = readMemAvailable();
      update();
    });
    m_step.start(100);
    m_refresh.start(1000);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(0, 300, m_graph);
    p.drawText(10, 20, QString::number(m_last));
  }

 private:
  QImage m_graph;
  QTimer m_step, m_refresh;
  qint64 m_last = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  GraphWindow window;
  window.show();
  return app.exec();
}
