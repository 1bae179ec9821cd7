#pragma once
// The gallery's LCD page: CLCD at work. A live clock with a blinking colon, a counter, a flashing
// readout, the three alignments, AutoSize 0, 1 and 2 on boxes with each border kind, unlit segments
// off and on, and the two colour pickers behind clickable labels.
#include <array>
#include <cstdint>

#include "runtime/forms/Form.h"
#include "runtime/forms/Label.h"
#include "runtime/forms/PictureBox.h"
#include "runtime/forms/Timer.h"
#include "widgets/lcd/CLCD.h"

class LcdPage : public qv::Form {
 public:
  LcdPage();

 protected:
  void Form_Load() override;
  void Form_Unload(int16_t& cancel) override;

 private:
  void tickClock();
  void tickCounter();
  void drawShowcase();
  void pickForeColor();
  void pickBackColor();
  void showSwatches();

  // The page's controls, in the order they are made.
  qv::Label& lblClock;
  qv::PictureBox& picClock;
  qv::Label& lblCounter;
  qv::PictureBox& picCounter;
  qv::Label& lblFlash;
  qv::PictureBox& picFlash;
  qv::Label& lblAlign;
  std::array<qv::PictureBox*, 3> picAlign;
  qv::Label& lblAutoSize;
  std::array<qv::PictureBox*, 9> picAutoSize;  // row = AutoSize 0..2, column = no, flat, 3D border
  qv::Label& lblUnlit;
  std::array<qv::PictureBox*, 2> picUnlit;
  qv::Label& lblPick;
  qv::PictureBox& picPick;
  qv::PictureBox& picForeSwatch;
  qv::Label& lblForePicker;
  qv::PictureBox& picBackSwatch;
  qv::Label& lblBackPicker;
  qv::Timer& tmrClock;
  qv::Timer& tmrCounter;
  qv::Timer& tmrFlash;

  // The readouts. They are members, so they let go of their boxes before the controls go.
  qv::CLCD mClockLCD;
  qv::CLCD mCounterLCD;
  qv::CLCD mFlashLCD;
  qv::CLCD mShowcaseLCD;  // one object for the alignment, AutoSize and unlit boxes, bound in turn
  qv::CLCD mPickLCD;
  int32_t mCount = 0;
};
