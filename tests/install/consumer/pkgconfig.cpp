// Built with nothing but the flags pkg-config gives for quorvane-forms, which ask for C++20.
#include <cstdio>

static_assert(__cplusplus >= 202002L, "quorvane-forms brings the C++20 the forms need");

#include "widgets/WidgetsLibrary.h"
#include "widgets/lcd/CLCD.h"

int main() {
  qv::CLCD readout;
  std::printf("widget library %s, readout alignment %d\n", qv::widgetsVersion(), readout.Alignment());
  return readout.Alignment() == 1 ? 0 : 1;
}
