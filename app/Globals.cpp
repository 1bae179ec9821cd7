/*
 * Defines the shared globals and their reset; a global added here needs its line in resetGlobals
 * too, or its value carries over from one test to the next.
 */
#include "Globals.h"

namespace qv {

int32_t WindowTop = 0, WindowLeft = 0;
VBool StayOnTop = vbFalse;
int32_t ScanRate = 0;
int16_t GraphOption = 0;
VBool StartMinimized = vbFalse;
VBool MainShown = vbFalse;
VBool ScanBusy = vbFalse;
VBool MeterShown = vbFalse;
std::array<int64_t, mem::SlotCount> MemStats{};
int32_t GraphPos = 0, GraphY = 0;

void resetGlobals() {
  WindowTop = WindowLeft = 0;
  StayOnTop = vbFalse;
  ScanRate = 0;
  GraphOption = 0;
  StartMinimized = vbFalse;
  MainShown = ScanBusy = MeterShown = vbFalse;
  MemStats.fill(0);
  GraphPos = GraphY = 0;
}

}  // namespace qv
