// The end-to-end tests' eye: takes a picture of an X window and checks regions of a picture pixel by
// pixel. No image tool beyond Qt.
//
//   qv_e2e_pixels shot WINDOW-ID OUT.png          the window's contents, one pixel per screen pixel
//   qv_e2e_pixels at PNG X Y                      prints the pixel's colour as #rrggbb
//   qv_e2e_pixels expect PNG X Y W H #rrggbb      every pixel of the region has that colour
//   qv_e2e_pixels only PNG X Y W H #c1,#c2,...    every pixel of the region is one of those colours,
//                                                 and each of them shows at least once
//   qv_e2e_pixels colours PNG X Y W H             prints the region's colours and their counts
//   qv_e2e_pixels columns PNG X Y W H #rrggbb N   prints, from the left, where the region's columns
//                                                 with at least N pixels of that colour stand
//   qv_e2e_pixels moved EARLIER LATER X Y W H     prints the least S (0 to W/2) for which the region
//                                                 of LATER is that of EARLIER moved S pixels left,
//                                                 its S + 2 rightmost columns aside (they may still
//                                                 have been drawn on since)
// A failed check prints what it found and exits 1; a bad call exits 2.
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QStringList>
#include <cstdio>
#include <map>

namespace {

int usage() {
  std::fprintf(stderr, "usage: qv_e2e_pixels shot|at|expect|only ...\n");
  return 2;
}

QString hex(QRgb c) { return QColor(c).name(QColor::HexRgb); }

bool region(const QImage& image, QStringList args, QRect& r) {
  bool ok[4];
  r = QRect(args[0].toInt(&ok[0]), args[1].toInt(&ok[1]), args[2].toInt(&ok[2]), args[3].toInt(&ok[3]));
  if (!(ok[0] && ok[1] && ok[2] && ok[3])) return false;
  if (!image.rect().contains(r)) {
    std::printf("region %dx%d+%d+%d is outside the %dx%d picture\n", r.width(), r.height(), r.x(), r.y(),
                image.width(), image.height());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  const QString command = QString::fromLocal8Bit(argv[1]);
  QStringList args;
  for (int i = 2; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);

  if (command == "shot") {
    if (args.size() != 2) return usage();
    // One image pixel per screen pixel, whatever scale the test's programs run at.
    qputenv("QT_SCALE_FACTOR", "1");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
    QGuiApplication app(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return 2;
    bool ok = false;
    const WId id = args[0].toULongLong(&ok, 0);
    if (!ok) return usage();
    const QImage image = screen->grabWindow(id).toImage();
    if (image.isNull() || !image.save(args[1])) {
      std::printf("no picture of window %s\n", argv[2]);
      return 1;
    }
    return 0;
  }

  if (command == "moved") {
    if (args.size() != 6) return usage();
    const QImage earlier = QImage(args[0]).convertToFormat(QImage::Format_RGB32);
    const QImage later = QImage(args[1]).convertToFormat(QImage::Format_RGB32);
    QRect r;
    if (earlier.isNull() || later.size() != earlier.size() || !region(earlier, args.mid(2), r)) return 2;
    auto sameColumn = [&](int x, int shift) {
      for (int y = r.top(); y <= r.bottom(); ++y)
        if ((later.pixel(x, y) | 0xFF000000u) != (earlier.pixel(x + shift, y) | 0xFF000000u)) return false;
      return true;
    };
    for (int shift = 0; shift <= r.width() / 2; ++shift) {
      bool same = true;
      for (int x = r.left(); same && x < r.left() + r.width() - shift - 2; ++x) same = sameColumn(x, shift);
      if (same) {
        std::printf("%d\n", shift);
        return 0;
      }
    }
    std::printf("the later picture is not the earlier one moved left\n");
    return 1;
  }

  if (args.isEmpty()) return usage();
  const QImage image = QImage(args[0]).convertToFormat(QImage::Format_RGB32);
  if (image.isNull()) {
    std::printf("cannot read %s\n", argv[2]);
    return 2;
  }
  args.removeFirst();

  if (command == "at") {
    if (args.size() != 2) return usage();
    const QPoint p(args[0].toInt(), args[1].toInt());
    if (!image.rect().contains(p)) return 2;
    std::printf("%s\n", qPrintable(hex(image.pixel(p))));
    return 0;
  }

  if (command == "colours") {
    QRect r;
    if (args.size() != 4 || !region(image, args, r)) return 2;
    std::map<QRgb, int> seen;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) ++seen[image.pixel(x, y) | 0xFF000000u];
    for (const auto& [c, n] : seen) std::printf("%s %d\n", qPrintable(hex(c)), n);
    return 0;
  }

  if (command == "columns") {
    QRect r;
    if (args.size() != 6 || !region(image, args, r)) return 2;
    const QColor c = QColor::fromString(args[4]);
    bool ok = false;
    const int least = args[5].toInt(&ok);
    if (!c.isValid() || !ok) return usage();
    for (int x = r.left(); x <= r.right(); ++x) {
      int n = 0;
      for (int y = r.top(); y <= r.bottom(); ++y) n += (image.pixel(x, y) | 0xFF000000u) == (c.rgb() | 0xFF000000u);
      if (n >= least) std::printf("%d\n", x - r.left());
    }
    return 0;
  }

  if (command == "expect" || command == "only") {
    QRect r;
    if (args.size() != 5 || !region(image, args, r)) return 2;
    std::map<QRgb, int> allowed;
    for (const QString& name : args[4].split(u',', Qt::SkipEmptyParts)) {
      const QColor c = QColor::fromString(name);
      if (!c.isValid()) return usage();
      allowed[c.rgb() | 0xFF000000u] = 0;
    }
    if (allowed.empty() || (command == "expect" && allowed.size() != 1)) return usage();
    int wrong = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const QRgb c = image.pixel(x, y) | 0xFF000000u;
        auto it = allowed.find(c);
        if (it != allowed.end()) {
          ++it->second;
          continue;
        }
        if (wrong++ < 5) std::printf("  %d,%d is %s\n", x, y, qPrintable(hex(c)));
      }
    bool missing = false;
    for (const auto& [c, n] : allowed)
      if (n == 0) {
        std::printf("  %s does not show\n", qPrintable(hex(c)));
        missing = true;
      }
    if (wrong) std::printf("  %d of %d pixels wrong\n", wrong, r.width() * r.height());
    return wrong || missing ? 1 : 0;
  }
  return usage();
}
