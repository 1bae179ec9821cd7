// The C3D gallery page. Everything C3D paints lands on the form's own surface, so the page redraws
// all of it from paintAll whenever a setting changes; the meters alone redraw on every timer tick.
#include "Effects3DPage.h"

#include "runtime/forms/App.h"

namespace qv {

namespace {
// Builds a form of labels, scroll bars and meters in its constructor, then paints effects onto it
// with three effect objects. m_text draws the looks, frames and status bar, m_outline the borders,
// panels, shadows and lines, and m_meter both percent meters. Each object keeps its settings
// between calls, so paintAll sets what a drawing needs just before it, and the order of those
// settings matters. Controls and pickers lead back to paintAll or, where the meters alone are
// concerned, to paintMeters.
constexpr const char* lookNames[9] = {"0 Flat",         "1 Raised",    "2 Inset",
                                      "3 Raised hollow", "4 Inset hollow", "5 Shadowed",
                                      "6 Cut out",      "7 Knocked out", "8 Lifted"};
// The order is tied to paintAll: index modulo 3 is the alignment (0 left, 1 right, 2 centred) and
// the first three entries are etched. Entry 4, "Right raised", thus gets alignment 1 and the
// raised argument.
constexpr const char* frameNames[6] = {"Left etched", "Right etched", "Centred etched",
                                       "Left raised", "Right raised", "Centred raised"};
// Depth and Width of the fixed borders.
constexpr int16_t borderShapes[4][2] = {{1, 0}, {2, 0}, {2, 3}, {3, 1}};

// Pixels of the 96 dpi screen the page was laid out for, 15 twips each: on a screen of more dots per
// inch the page grows with its text, as the forms laid out in twips do.
double px(int pixels) { return pixels * 15.0; }
}  // namespace

Effects3DPage::Effects3DPage()
    : Form("Effects3DPage"),
      lblAdjustable(add<Label>("lblAdjustable")),
      vsbDepth(add<VScrollBar>("vsbDepth")),
      vsbWidth(add<VScrollBar>("vsbWidth")),
      chkRaised(add<CheckBox>("chkRaised")),
      linEtched(add<LineControl>("linEtched")),
      linRaised(add<LineControl>("linRaised")),
      lblSolidMeter(add<Label>("lblSolidMeter")),
      lblSegmentedMeter(add<Label>("lblSegmentedMeter")),
      vsbPercent(add<VScrollBar>("vsbPercent")),
      tmrMeters(add<Timer>("tmrMeters")),
      lblPickForeColor(add<Label>("lblPickForeColor")),
      lblPickFillColor(add<Label>("lblPickFillColor")),
      lblPickFont(add<Label>("lblPickFont")),
      lblStatus(add<Label>("lblStatus")) {
  setCaption("C3D: 3D effects");
  setClientSize(px(640), px(560));

  for (int i = 0; i < 9; ++i) {
    Label& l = add<Label>("lblLook", static_cast<int16_t>(i));
    // Fills rows of three: index 5 is column 2, row 1, so it lands at x 432, y 40.
    l.place(px(12 + 210 * (i % 3)), px(10 + 30 * (i / 3)), px(200), px(24));
    // The index is also the Style that paintAll sets for this label, so a name must stay at the
    // position of its number.
    l.setCaption(lookNames[i]);
    lblLook[static_cast<size_t>(i)] = &l;
  }
  for (int i = 0; i < 6; ++i) {
    Label& l = add<Label>("lblFrame", static_cast<int16_t>(i));
    l.place(px(20 + 210 * (i % 3)), px(130 + 70 * (i / 3)), px(180), px(40));
    lblFrame[static_cast<size_t>(i)] = &l;
    // Frame takes its text as an argument, so the caption is kept in the page and not set on the
    // label.
    m_frameCaptions[static_cast<size_t>(i)] = frameNames[i];
  }
  for (int i = 0; i < 4; ++i) {
    Label& l = add<Label>("lblBorder", static_cast<int16_t>(i));
    l.place(px(24 + 110 * i), px(290), px(80), px(36));
    l.setCaption("Depth " + std::to_string(borderShapes[i][0]) + ", Width " + std::to_string(borderShapes[i][1]));
    l.setAlignment(2);
    lblBorder[static_cast<size_t>(i)] = &l;
  }
  for (int i = 0; i < 2; ++i) {
    Label& l = add<Label>("lblPanel", static_cast<int16_t>(i));
    l.place(px(470 + 80 * i), px(290), px(64), px(36));
    lblPanel[static_cast<size_t>(i)] = &l;
  }

  lblAdjustable.place(px(30), px(365), px(120), px(40));
  lblAdjustable.setCaption("Adjustable");
  lblAdjustable.setAlignment(2);
  vsbDepth.place(px(170), px(350), px(17), px(70));
  vsbDepth.setMin(0);
  vsbDepth.setMax(4);
  // The value is set before onChange is assigned below, so this setup cannot start a paint through
  // that handler.
  vsbDepth.setValue(1);
  vsbWidth.place(px(195), px(350), px(17), px(70));
  vsbWidth.setMin(0);
  vsbWidth.setMax(5);
  chkRaised.place(px(220), px(375), px(90), px(20));
  chkRaised.setCaption("Raised");
  Label& adjustHint = add<Label>("lblAdjustHint");
  adjustHint.place(px(165), px(334), px(150), px(16));
  adjustHint.setCaption("Depth, Width");
  vsbDepth.onChange = [this] { paintAll(); };
  vsbWidth.onChange = [this] { paintAll(); };
  chkRaised.onClick = [this] { paintAll(); };

  for (int i = 0; i < 2; ++i) {
    Label& l = add<Label>("lblShadowed", static_cast<int16_t>(i));
    l.place(px(340 + 150 * i), px(360), px(110), px(30));
    l.setCaption(i == 0 ? "Light shadow" : "Dark shadow, 6");
    l.setAlignment(2);
    l.setBackColor(rgb(255, 255, 255));
    lblShadowed[static_cast<size_t>(i)] = &l;
  }

  linEtched.placeLine(px(20), px(430), px(620), px(430));
  linRaised.placeLine(px(20), px(440), px(620), px(440));

  lblSolidMeter.place(px(20), px(460), px(227), px(19));
  lblSegmentedMeter.place(px(20), px(490), px(227), px(19));
  vsbPercent.place(px(262), px(455), px(17), px(60));
  vsbPercent.setMin(0);
  vsbPercent.setMax(100);
  vsbPercent.onChange = [this] { setMeters(vsbPercent.Value()); };
  tmrMeters.setInterval(150);
  tmrMeters.onTimer = [this] {
    // Reverses before a step would leave 0 to 100: at 98 with a step of 5, 103 is too high, so the
    // step becomes -5 and the meters go to 93. The count goes on from m_percent, so a figure set
    // by the scroll bar is where the next tick starts.
    if (m_percent + m_step > 100 || m_percent + m_step < 0) m_step = static_cast<int16_t>(-m_step);
    setMeters(static_cast<int16_t>(m_percent + m_step));
  };

  const std::pair<Label*, const char*> pickers[] = {{&lblPickForeColor, "Text colour..."},
                                                    {&lblPickFillColor, "Meter colour..."},
                                                    {&lblPickFont, "Text font..."}};
  for (int i = 0; i < 3; ++i) {
    pickers[i].first->place(px(310), px(458 + 20 * i), px(150), px(18));
    pickers[i].first->setCaption(pickers[i].second);
    // The status bar text tells the user to click the blue labels, so this colour and that text
    // belong together.
    pickers[i].first->setForeColor(rgb(0, 0, 255));
    pickers[i].first->setFontUnderline(true);
  }
  lblPickForeColor.onClick = [this] {
    // m_text also draws the frames and the status bar, so a new colour or font needs the whole
    // page painted; the meter colour below needs only the meters.
    m_text.SelectForeColor();
    paintAll();
  };
  lblPickFillColor.onClick = [this] {
    m_meter.SelectFillColor();
    paintMeters();
  };
  lblPickFont.onClick = [this] {
    m_text.SelectFont();
    paintAll();
  };

  lblStatus.place(px(4), px(536), px(632), px(20));

  m_text.setFontName("DejaVu Sans");
  m_text.setFontSize(12);
  m_text.setFontBold(vbTrue);
  m_meter.setSolidMeter(vbTrue);
  m_meter.setFontBold(vbTrue);
  m_meter.setFontSize(10);
  m_meter.setFillColor(rgb(0, 160, 0));
}

void Effects3DPage::Form_Load() { paintAll(); }

void Effects3DPage::paintAll() {
  // Clears the surface that all the effects share, so everything below has to be drawn again, the
  // meters included.
  Cls();

  // Text looks.
  for (int16_t i = 0; i < 9; ++i) {
    m_text.setStyle(i);
    m_text.Caption(*lblLook[static_cast<size_t>(i)]);
  }

  // Frames: alignments 0 to 2, etched in the first row and raised in the second.
  const int16_t savedStyle = m_text.Style();
  m_text.setStyle(0);
  for (int i = 0; i < 6; ++i) {
    m_text.setAlignment(static_cast<int16_t>(i % 3));
    // The first row leaves the optional argument empty for an etched frame; the second passes 1
    // for a raised one.
    m_text.Frame(*lblFrame[static_cast<size_t>(i)], m_frameCaptions[static_cast<size_t>(i)],
                 i < 3 ? std::optional<Variant>() : std::optional<Variant>(Variant(1)));
  }
  // The loop ends with alignment 2, and the looks loop sets only the style, so without this reset
  // the status bar and the next repaint's looks would inherit it.
  m_text.setAlignment(0);
  m_text.setStyle(savedStyle);

  // Fixed borders and panels.
  m_outline.setStyle(0);
  for (int i = 0; i < 4; ++i) {
    m_outline.setDepth(borderShapes[i][0]);
    m_outline.setWidth(borderShapes[i][1]);
    m_outline.Border(*lblBorder[static_cast<size_t>(i)]);
  }
  // The last border shape, {3, 1}, leaves Width at 1, which would otherwise carry over to the
  // panels.
  m_outline.setWidth(0);
  for (int i = 0; i < 2; ++i) {
    m_outline.setStyle(i == 0 ? 1 : 0);
    m_outline.setDepth(static_cast<int16_t>(i + 2));
    m_outline.Panel(*lblPanel[static_cast<size_t>(i)]);
  }

  // The adjustable border.
  m_outline.setDepth(vsbDepth.Value());
  m_outline.setWidth(vsbWidth.Value());
  m_outline.setStyle(chkRaised.Value() == 1 ? 1 : 0);
  m_outline.Border(lblAdjustable);

  // Drop shadows, then the lines.
  m_outline.setShadow(0);
  // Offsets 3 and 6 go with Shadow 0 and 1; the second label's caption names its 6, so change both
  // together.
  m_outline.setOffset(3);
  m_outline.DropShadow(*lblShadowed[0]);
  m_outline.setShadow(1);
  m_outline.setOffset(6);
  m_outline.DropShadow(*lblShadowed[1]);
  // The style still follows the Raised check box at this point, so each line sets its own.
  m_outline.setStyle(0);
  m_outline.Line3D(linEtched);
  m_outline.setStyle(1);
  m_outline.Line3D(linRaised);

  paintMeters();

  m_text.setStyle(0);
  m_text.StatusBar(lblStatus, "Ready: click the blue labels to choose colours and font");
  m_text.setStyle(savedStyle);
}

void Effects3DPage::paintMeters() {
  // One object draws both meters and is left segmented, so the solid setting must be made again on
  // each call.
  m_meter.setSolidMeter(vbTrue);
  m_meter.PercentMeter(lblSolidMeter, m_percent);
  m_meter.setSolidMeter(vbFalse);
  m_meter.PercentMeter(lblSegmentedMeter, m_percent);
  Refresh();
}

void Effects3DPage::setMeters(int16_t percent) {
  // Stored first because paintMeters reads m_percent. There is no range check here: the scroll
  // bar's limits and the timer's reversal keep the figure within 0 to 100.
  m_percent = percent;
  paintMeters();
}

}  // namespace qv
