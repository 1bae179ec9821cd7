#include "RunningCopy.h"

#include <cstdio>

#include "runtime/qt_desktop/SingleInstance.h"

namespace qv {

bool handOverToRunningCopy(SingleInstance& instance, const QStringList& machines) {
  switch (instance.claim(AskLimit, machines)) {
    case SingleInstance::Start::Handed: return true;
    case SingleInstance::Start::Unanswered:
      // A window of its own is better than none: the running copy may be hung.
      std::fprintf(stderr, "quorvane: %s; starting another copy\n", instance.problem().toLocal8Bit().constData());
      return false;
    case SingleInstance::Start::First:
    case SingleInstance::Start::Alone: return false;
  }
  return false;
}

}  // namespace qv
