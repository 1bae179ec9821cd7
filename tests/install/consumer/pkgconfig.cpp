// Built with nothing but the flags pkg-config gives for quorvane-widgets.
#include <cstdio>

#include "widgets/WidgetsLibrary.h"
#include "widgets/lcd/CLCD.h"

int main() {
  qv::CLCD readout;
  std::printf("widget library %s, readout alignment %d\n", qv::widgetsVersion(), readout.Alignment());
  return readout.Alignment() == 1 ? 0 : 1;
}
