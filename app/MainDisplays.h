#pragma once
// The display objects Main owns; shared by the files that make up Main.
#include "Main.h"

#include "widgets/effects3d/C3D.h"
#include "widgets/lcd/CLCD.h"

namespace qv {

struct Main::Displays {
  // Each is made at start-up and lives as long as the window.
  C3D m3D;
  CLCD mLCD;
  CLCD mDateLCD;
  CLCD mTimeLCD;
};

}  // namespace qv
