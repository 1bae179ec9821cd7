// Writes the monitor's icon into an icon-theme tree: make_icons OUTDIR puts
// OUTDIR/<size>x<size>/apps/quorvane.png for each theme size and OUTDIR/scalable/apps/quorvane.svg.
#include <QDir>
#include <QSaveFile>
#include <cstdio>

#include "AppIcon.h"
#include "app/Icons.h"

namespace {

bool makePath(const QString& dir) {
  // mkpath makes missing parents too and succeeds on a folder that already exists, so the tool can
  // run again over its own output.
  if (QDir().mkpath(dir)) return true;
  std::fprintf(stderr, "make_icons: cannot create %s\n", qPrintable(dir));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_icons OUTDIR\n");
    return 2;
  }
  const QString root = QString::fromLocal8Bit(argv[1]);
  const qv::Surface art = qv::idleImage();

  for (int size : qv::kAppIconSizes) {
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
    if (!makePath(dir)) return 1;
    const QString file = dir + QStringLiteral("/quorvane.png");
    if (!qv::appIcon(size).save(file, "PNG")) {
      std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }

  const QString dir = root + QStringLiteral("/scalable/apps");
  if (!makePath(dir)) return 1;
  QSaveFile svg(dir + QStringLiteral("/quorvane.svg"));
  if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate) || svg.write(qv::appIconSvg(art).toUtf8()) < 0 ||
      !svg.commit()) {
    std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(svg.fileName()));
    return 1;
  }
  return 0;
}
