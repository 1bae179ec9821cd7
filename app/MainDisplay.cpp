// Main's display objects: m3D draws the titles, the identification lines and the four meters;
// mLCD draws the nine memory readouts in turn; mDateLCD and mTimeLCD the date and the time.
#include <array>

#include "MainDisplays.h"
#include "MeterColors.h"
#include "MemoryFigures.h"
#include "MonitorExtras.h"
#include "runtime/forms/Clock.h"
#include "runtime/qt/LookTextColor.h"
#include "probes/modSysInfo.h"

namespace qv {

namespace {
void copyFont(C3D& effects, const Label& label) {
  effects.setFontName(label.FontName());
  effects.setFontSize(CInt(label.FontSize()));
  effects.setFontBold(toVBool(label.FontBold()));
  effects.setFontItalic(toVBool(label.FontItalic()));
}
}  // namespace

void Main::makeDisplays() {
  if (!m_displays) m_displays = std::make_unique<Displays>();
}

void Main::drawTitles() {
  C3D& m3D = m_displays->m3D;
  for (int i = 0; i <= 16; ++i) {  // Label1(17) has no caption and stays as it is
    m3D.setForeColor(0);           // the form's own text colour
    m3D.setStyle(0);
    m3D.setShadow(0);
    copyFont(m3D, Label1[i]);
    m3D.Caption(Label1[i]);
  }
}

void Main::drawIdentification() {
  Label2[0].setCaption(modSysInfo::GetRegisteredOwner());
  Label2[1].setCaption(modSysInfo::GetRegisteredOrganization());
  Label2[2].setCaption(modSysInfo::GetProcessorName());
  Label2[3].setCaption(modSysInfo::GetPlatformName());
  Label2[4].setCaption(modSysInfo::GetBuildText());
  Label2[5].setCaption(modSysInfo::GetVersionText());
  drawIdentificationLines();
}

void Main::drawIdentificationLines() {
  C3D& m3D = m_displays->m3D;
  // Blue; in the desktop look the nearest blue that reads on the window's face. C3D takes 0 for the
  // form's own text colour, so a black the rule might give is kept black by its least blue.
  OLE_COLOR blue = lookTextColor(0xFF0000, BackColor());
  if (blue == 0) blue = 0x010000;
  for (int i = 0; i <= 5; ++i) {
    m3D.setForeColor(blue);
    m3D.setStyle(0);
    copyFont(m3D, Label2[i]);
    m3D.Caption(Label2[i]);
  }
}

void Main::startDateTime() {
  const LocalDateTime now = clock().localNow();
  CLCD& date = m_displays->mDateLCD;
  date.setShowUnlitSegments(vbFalse);
  date.setAlignment(2);
  if (date.ForeColor() != kGreen) date.setForeColor(kGreen);
  date.setAutoSize(1);
  date.setContainer(&picDate);
  date.setCaption(dateText(now));

  CLCD& time = m_displays->mTimeLCD;
  time.setShowUnlitSegments(vbFalse);
  time.setBlinkColon(vbTrue);
  time.setAlignment(2);
  time.setForeColor(kGreen);
  time.setAutoSize(1);
  time.setContainer(&pictime);
  time.setCaption(timeText(now));
}

void Main::showDateTime() {
  const LocalDateTime now = clock().localNow();
  m_displays->mDateLCD.setContainer(&picDate);
  m_displays->mDateLCD.setCaption(dateText(now));
  m_displays->mTimeLCD.setContainer(&pictime);
  m_displays->mTimeLCD.setCaption(timeText(now));
  m_extras->describeDateTime();
}

void Main::setUpReadouts() {
  CLCD& lcd = m_displays->mLCD;
  lcd.setForeColor(kGreen);
  lcd.setShowUnlitSegments(vbFalse);
  lcd.setAutoSize(1);
  // A byte figure can be wider than its box; the readout narrows its cells to show every digit.
  lcd.setFitToContainer(vbTrue);
}

void Main::drawReadouts() {
  CLCD& lcd = m_displays->mLCD;
  for (int i = 0; i < 9; ++i) {
    lcd.setContainer(&Scan[i]);
    lcd.setCaption(formatNumber(m_state.MemStats[kReadoutSlots[static_cast<size_t>(i)]]));
  }
}

void Main::setUpMeters() {
  C3D& m3D = m_displays->m3D;
  m3D.setSolidMeter(vbFalse);
  m3D.setForeColor(0);
  m3D.setFontBold(vbTrue);
  m3D.setFontSize(10);
}

void Main::drawMeters() {
  C3D& m3D = m_displays->m3D;
  for (int i = 0; i < 4; ++i) {
    const int64_t load = m_state.MemStats[kMeterSlots[static_cast<size_t>(i)]];
    const OLE_COLOR color = meterFillColor(load);
    if (color != m3D.FillColor()) m3D.setFillColor(color);
    int16_t percent = checkedInt16(load);
    m3D.PercentMeter(Meter[i], percent);
  }
}

}  // namespace qv
