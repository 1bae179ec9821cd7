/*
 * Prefers X11 only when both display variables are non-empty and the platform variable is null or
 * empty.
 */
#include "Session.h"

namespace qv {

namespace {
bool set(const char* value) { return value && *value; }
}  // namespace

bool preferX11Platform(const char* waylandDisplay, const char* display, const char* qpaPlatform) {
  return set(waylandDisplay) && set(display) && !set(qpaPlatform);
}

}  // namespace qv
