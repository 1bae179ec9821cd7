#include "runtime/qt_network/HttpRequest.h"

namespace qv {

QString durationInWords(std::chrono::milliseconds d) {
  const auto ms = d.count();
  if (ms < 1000) return QStringLiteral("%1 ms").arg(ms);
  if (ms % 1000 == 0) return QStringLiteral("%1 s").arg(ms / 1000);
  return QStringLiteral("%1 s").arg(QString::number(double(ms) / 1000.0, 'g', 3));
}

}  // namespace qv
