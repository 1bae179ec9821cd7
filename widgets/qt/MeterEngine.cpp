#include "MeterEngine.h"

#include <algorithm>

#include "SettingRange.h"
#include "runtime/forms/App.h"

namespace qv::qtw {

MeterEngine::MeterEngine(Face face) : m_face(std::move(face)), m_form(m_face.repaint, HiddenForm::Canvas::Form) {
  m_meter.setShowPercent(vbFalse);
}

// The meter paints on its label's form, as on a program's form, one pixel outside the label; so
// the label sits one pixel inside the form's client area. A disabled meter draws its bar in the
// palette's disabled shadow, as a disabled control greys.
void MeterEngine::draw() {
  const int w = m_form.pixelWidth(), h = m_form.pixelHeight();
  if (w < 3 || h < 3) return;
  const double tx = Screen::TwipsPerPixelX(), ty = Screen::TwipsPerPixelY();
  m_form.label->place(tx, ty, (w - 2) * tx, (h - 2) * ty);
  m_form.Cls();
  int16_t percent = static_cast<int16_t>(m_value);
  const OLE_COLOR fill = m_meter.FillColor();
  if (!m_face.enabled()) m_meter.setFillColor(fromColor(m_face.palette().color(QPalette::Disabled, QPalette::Dark)));
  m_meter.PercentMeter(*m_form.label, percent);
  m_meter.setFillColor(fill);
}

void MeterEngine::drawGuarded(const char* what) {
  guarded(what, [&] { draw(); });
}

QColor MeterEngine::fill() const { return toColor(m_meter.FillColor()); }
bool MeterEngine::showPercent() const { return isTrue(m_meter.ShowPercent()); }
bool MeterEngine::solid() const { return isTrue(m_meter.SolidMeter()); }
bool MeterEngine::raised() const { return m_meter.Style() == 1; }
QColor MeterEngine::background() const { return toColor(m_form.BackColor()); }

bool MeterEngine::setValue(int value) {
  value = clampedSetting("PercentMeter::setValue", value, 0, 100);
  if (value == m_value) return false;
  m_value = value;
  drawGuarded("PercentMeter::setValue");
  return true;
}

bool MeterEngine::setFill(const QColor& color) {
  if (!acceptedColor("PercentMeter::setFillColor", color) || color.toRgb() == fill()) return false;
  m_meter.setFillColor(fromColor(color));
  drawGuarded("PercentMeter::setFillColor");
  return true;
}

bool MeterEngine::setShowPercent(bool show) {
  if (show == showPercent()) return false;
  m_meter.setShowPercent(toVBool(show));
  drawGuarded("PercentMeter::setShowPercent");
  return true;
}

bool MeterEngine::setSolid(bool solid) {
  if (solid == this->solid()) return false;
  m_meter.setSolidMeter(toVBool(solid));
  drawGuarded("PercentMeter::setSolid");
  return true;
}

bool MeterEngine::setRaised(bool raised) {
  if (raised == this->raised()) return false;
  guarded("PercentMeter::setRaised", [&] {
    m_meter.setStyle(raised ? 1 : 0);
    draw();
  });
  return true;
}

void MeterEngine::setSize(int width, int height) {
  guarded("PercentMeter resize", [&] {
    m_form.setPixelSize(width, height);
    draw();
  });
}

// The face and the figure in the palette's button colours for the face's state; the ring keeps
// the look's bevel colours, which the class draws.
void MeterEngine::followPalette() {
  guarded("PercentMeter::changeEvent", [&] {
    const QPalette palette = m_face.palette();
    const QPalette::ColorGroup group = m_face.enabled() ? QPalette::Active : QPalette::Disabled;
    m_form.setBackColor(fromColor(palette.color(group, QPalette::Button)));
    const OLE_COLOR text = fromColor(palette.color(group, QPalette::ButtonText));
    m_form.setForeColor(text);
    m_meter.setForeColor(text);
    draw();
  });
  m_face.repaint();
}

void MeterEngine::followFont(const QFont& font) {
  guarded("PercentMeter::changeEvent", [&] {
    m_meter.setFontName(font.family().toStdString());
    if (font.pointSize() > 0) m_meter.setFontSize(static_cast<int16_t>(std::min(font.pointSize(), 1000)));
    m_meter.setFontBold(toVBool(font.bold()));
    m_meter.setFontItalic(toVBool(font.italic()));
    draw();
  });
  m_face.repaint();
}

}  // namespace qv::qtw
