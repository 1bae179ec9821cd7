// The runtime's Button and Shift arguments from what Qt says is held.
#include <gtest/gtest.h>

#include "runtime/qt/QtConvert.h"

namespace qv {
namespace {

// Both arguments give 1, 2 and 4 to their three flags (left, right, middle; shift, ctrl, alt), so
// one row checks both; flags the runtime has no bit for are left out.
TEST(QtConvert, ButtonsAndModifiersBecomeTheRuntimesBits) {
  const struct {
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
    int16_t mask;
  } cases[] = {
      {Qt::NoButton, Qt::NoModifier, 0},
      {Qt::LeftButton, Qt::ShiftModifier, 1},
      {Qt::RightButton, Qt::ControlModifier, 2},
      {Qt::MiddleButton, Qt::AltModifier, 4},
      {Qt::LeftButton | Qt::MiddleButton, Qt::ShiftModifier | Qt::AltModifier, 5},
      {Qt::LeftButton | Qt::RightButton | Qt::MiddleButton, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier,
       7},
      {Qt::BackButton | Qt::RightButton, Qt::MetaModifier | Qt::ControlModifier, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(buttonMask(c.buttons), c.mask) << c.buttons.toInt();
    EXPECT_EQ(shiftMask(c.modifiers), c.mask) << c.modifiers.toInt();
  }
}

}  // namespace
}  // namespace qv
