#pragma once
// What the settings suites share: the main window as its layout places it, and what a start without
// saved settings loads.
#include <gtest/gtest.h>

#include <ostream>

#include "app/MonitorSettings.h"
#include "runtime/forms/Form.h"

namespace qv::test {

class LayoutForm : public Form {
 public:
  LayoutForm() : Form("Main") {
    setTag("Quorvane");
    Move(5115, 2010);
    setClientSize(5460, 6105);
  }
};

// A settings value from its six figures, in the order a table of cases gives them.
inline MonitorSettings settingsOf(int32_t top, int32_t left, VBool onTop, int64_t scanRate, int16_t graphOption,
                                  VBool startMin) {
  MonitorSettings s;
  s.WindowTop = top;
  s.WindowLeft = left;
  s.StayOnTop = onTop;
  s.setScanRate(scanRate);
  s.GraphOption = graphOption;
  s.StartMinimized = startMin;
  return s;
}

// Nothing saved: the window stays where the layout put it (rounded to whole twips), the options are 0.
inline void expectLoadedDefaults(const MonitorSettings& settings) {
  EXPECT_EQ(settings, settingsOf(2010, 5115, vbFalse, 0, 0, vbFalse));
}

}  // namespace qv::test

namespace qv {
// How a failed comparison prints a settings value.
inline void PrintTo(const MonitorSettings& s, std::ostream* out) {
  *out << "top " << s.WindowTop << " left " << s.WindowLeft << " on top " << s.StayOnTop << " scan " << s.ScanRate()
       << " graph " << s.GraphOption << " minimized " << s.StartMinimized;
}
}  // namespace qv
