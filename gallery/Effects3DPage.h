#pragma once
// The gallery page of C3D: the nine text looks side by side, frames in each alignment, etched and
// raised, borders and panels at several depths and widths with controls for Depth, Width and
// Style, drop shadows, etched and raised lines, a status bar, two live percent meters (solid and
// segmented, moved by a timer or the slider beside them) and clickable labels for the three pickers.
#include <array>
#include <cstdint>
#include <string>

#include "runtime/forms/Form.h"
#include "runtime/forms/InputControls.h"
#include "runtime/forms/Label.h"
#include "runtime/forms/LineControl.h"
#include "runtime/forms/Timer.h"
#include "widgets/effects3d/C3D.h"

namespace qv {

class Effects3DPage : public Form {
 public:
  Effects3DPage();

  // Clears the page and draws every effect again, as after a change of settings.
  void paintAll();
  // Sets both meters to percent and redraws them.
  void setMeters(int16_t percent);
  int16_t meterPercent() const { return m_percent; }

  std::array<Label*, 9> lblLook{};     // one label per text look, painted with Caption
  std::array<Label*, 6> lblFrame{};    // placeholders the frames are drawn around
  std::array<Label*, 4> lblBorder{};   // fixed borders of several depths and widths
  std::array<Label*, 2> lblPanel{};    // panels, raised and sunken
  Label& lblAdjustable;                // the border that follows the Depth, Width and Raised controls
  VScrollBar& vsbDepth;
  VScrollBar& vsbWidth;
  CheckBox& chkRaised;
  std::array<Label*, 2> lblShadowed{};  // controls with a drop shadow, light and dark
  LineControl& linEtched;
  LineControl& linRaised;
  Label& lblSolidMeter;
  Label& lblSegmentedMeter;
  VScrollBar& vsbPercent;
  Timer& tmrMeters;
  Label& lblPickForeColor;
  Label& lblPickFillColor;
  Label& lblPickFont;
  Label& lblStatus;

 protected:
  void Form_Load() override;

 private:
  void paintMeters();

  C3D m_text;     // the text looks, frames and status bar; its colour and font come from the pickers
  C3D m_outline;  // borders, panels, shadows and lines
  C3D m_meter;    // the two meters; its fill colour comes from the picker
  std::array<std::string, 6> m_frameCaptions{};
  int16_t m_percent = 0;
  int16_t m_step = 1;
};

}  // namespace qv
