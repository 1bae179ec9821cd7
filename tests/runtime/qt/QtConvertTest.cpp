// The runtime's Button and Shift arguments from what Qt says is held.
#include <gtest/gtest.h>

#include "runtime/qt/QtConvert.h"

namespace qv {
namespace {

TEST(QtConvert, ButtonsAndModifiersBecomeTheRuntimesBits) {
  const struct {
    Qt::MouseButtons buttons;
    int16_t mask;
  } buttonCases[] = {
      {Qt::NoButton, 0},
      {Qt::LeftButton, 1},
      {Qt::RightButton, 2},
      {Qt::MiddleButton, 4},
      {Qt::LeftButton | Qt::MiddleButton, 5},
      {Qt::LeftButton | Qt::RightButton | Qt::MiddleButton, 7},
      {Qt::BackButton | Qt::RightButton, 2},  // buttons the runtime has no bit for are left out
  };
  for (const auto& c : buttonCases) EXPECT_EQ(buttonMask(c.buttons), c.mask) << c.buttons.toInt();

  const struct {
    Qt::KeyboardModifiers modifiers;
    int16_t mask;
  } modifierCases[] = {
      {Qt::NoModifier, 0},
      {Qt::ShiftModifier, 1},
      {Qt::ControlModifier, 2},
      {Qt::AltModifier, 4},
      {Qt::ShiftModifier | Qt::AltModifier, 5},
      {Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, 7},
      {Qt::MetaModifier | Qt::ControlModifier, 2},
  };
  for (const auto& c : modifierCases) EXPECT_EQ(shiftMask(c.modifiers), c.mask) << c.modifiers.toInt();
}

}  // namespace
}  // namespace qv
