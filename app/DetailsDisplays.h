#pragma once
// The display objects the details window owns; shared by the files that make up the window.
#include <array>
#include <memory>
#include <string>

#include "DetailsWindow.h"
#include "widgets/effects3d/C3D.h"
#include "widgets/electronic_display/CElectronicDisplay.h"
#include "widgets/lcd/CLCD.h"

namespace qv {

struct DetailsWindow::Displays {
  C3D m3D;    // the titles and the meters
  CLCD mLCD;  // every readout in turn
  std::shared_ptr<CElectronicDisplay> mBoard = CElectronicDisplay::create();  // the event board
  std::array<std::string, details::ReadoutCount> shown;  // each readout's caption as last drawn
  std::array<bool, details::ReadoutCount> drawn{};       // ... and whether it was drawn at all
};

}  // namespace qv
