#pragma once
// The hidden work form of one electronic display: its three timers, the strip on which transitions
// compose the message and the colour dialog (the coloured glyph sheet is shared: ColorSheet.h). While a run is in
// progress or a finish notice is pending, Owner holds the display alive.
#include <cstdint>
#include <memory>

#include "runtime/forms/Form.h"
#include "runtime/forms/CommonDialog.h"
#include "runtime/forms/PictureBox.h"
#include "runtime/forms/Timer.h"

namespace qv {

class CElectronicDisplay;

class frmElectronicDisplay : public Form {
 public:
  frmElectronicDisplay();

  Timer& timNotify;
  PictureBox& picDisplay;
  Timer& timPause;
  Timer& timScroll;
  CommonDialog& CommonDialog1;

  // Holds the display that runs; none also stops all three timers and zeroes the tick count.
  void setOwner(std::shared_ptr<CElectronicDisplay> owner);
  int32_t PauseInterval() const { return m_PauseInterval; }
  // Enables timPause for a value other than 0, disables it for 0.
  void setPauseInterval(int32_t seconds);

  // Read-only views of the run state, for inspection.
  bool hasOwner() const { return m_owner != nullptr; }
  int16_t mnTickCount() const { return m_mnTickCount; }

  // The tick count stays at its largest value once reached: only transitions read it, and they end long
  // before, while the marquee and the flash, which may run that long, ignore it.
  static constexpr int16_t maxTickCount = INT16_MAX;

 private:
  void timScroll_Timer();
  void timPause_Timer();
  void timNotify_Timer();

  std::shared_ptr<CElectronicDisplay> m_owner;  // the display that runs; the value of Owner
  int32_t m_PauseInterval = 0;                  // seconds of pause left
  int16_t m_mnTickCount = 0;                    // steps taken by the current run

  friend struct ElectronicDisplayAccess;
};

}  // namespace qv
