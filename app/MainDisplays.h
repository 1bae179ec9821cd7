#pragma once
// The display objects Main owns; shared by the files that make up Main.
#include "Main.h"

#if __has_include("widgets/lcd/CLCD.h")
#include "widgets/lcd/CLCD.h"
#define QV_HAVE_CLCD 1
#endif
#if __has_include("widgets/effects3d/C3D.h")
#include "widgets/effects3d/C3D.h"
#define QV_HAVE_C3D 1
#endif

namespace qv {

struct Main::Displays {
  // Each is made at start-up and lives as long as the window.
#ifdef QV_HAVE_C3D
  C3D m3D;
#endif
#ifdef QV_HAVE_CLCD
  CLCD mLCD;
  CLCD mDateLCD;
  CLCD mTimeLCD;
#endif
};

}  // namespace qv
