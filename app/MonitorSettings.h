#pragma once
// The main window's place and the four user options: what the settings file keeps between runs and
// the option controls change. Every value is brought into what the window and its controls can take
// here, once, as it is set.
#include <cstdint>

#include "runtime/forms/Numbers.h"

namespace qv {

class MonitorSettings {
 public:
  int32_t WindowTop = 0, WindowLeft = 0;  // the main window's place in twips, as read at start-up
  VBool StayOnTop = vbFalse;               // the "Stay On Top" option
  int16_t GraphOption = 0;                 // the graph's figure, 1 to 4; another value chooses none
  VBool StartMinimized = vbFalse;          // the "Start Minimized" option

  // The scan period in seconds: 1 to 60, or 0 before start-up has given its default.
  int32_t ScanRate() const { return m_scanRate; }
  // 0 stays 0 (start-up turns it into its default); any other value is brought to the nearer end of
  // 1 to 60, which is all the scroll bar can take.
  void setScanRate(int64_t seconds);

  bool operator==(const MonitorSettings&) const = default;

 private:
  int32_t m_scanRate = 0;
};

// The flag a settings value stands for: any non-zero value is true, kept as -1 so that it compares
// equal to true wherever the program tests it against -1.
inline constexpr VBool settingsFlag(int64_t value) { return value != 0 ? vbTrue : vbFalse; }

}  // namespace qv
