#pragma once
// What the settings suites share: the main window as its layout places it, and what a start without
// saved settings loads.
#include <gtest/gtest.h>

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

// Nothing saved: the window stays where the layout put it (rounded to whole twips), the options are 0.
inline void expectLoadedDefaults(const MonitorSettings& settings) {
  EXPECT_EQ(settings.WindowTop, 2010);
  EXPECT_EQ(settings.WindowLeft, 5115);
  EXPECT_EQ(settings.StayOnTop, vbFalse);
  EXPECT_EQ(settings.ScanRate(), 0);
  EXPECT_EQ(settings.GraphOption, 0);
  EXPECT_EQ(settings.StartMinimized, vbFalse);
}

}  // namespace qv::test
