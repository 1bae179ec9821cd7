#include "runtime/forms/Label.h"

#include "runtime/forms/App.h"
#include "runtime/forms/Desktop.h"
#include "runtime/forms/RuntimeError.h"

namespace qv {

Label::Label(Form& form, std::string name, int16_t index) : Control(form, std::move(name), index) {}

void Label::setCaption(const std::string& value) {
  m_caption = value;
  fitCaption();
  changed();
}

void Label::setAutoSize(bool value) {
  m_autoSize = value;
  fitCaption();
  changed();
}

void Label::setBorderStyle(int16_t value) {
  m_borderStyle = value;
  fitCaption();
  changed();
}

void Label::setAlignment(int16_t value) {
  m_alignment = value;
  changed();
}

void Label::setBackStyle(int16_t value) {
  m_backStyle = value;
  changed();
}

void Label::setForeColor(OLE_COLOR value) {
  m_foreColor = value;
  changed();
}

void Label::setBackColor(OLE_COLOR value) {
  m_backColor = value;
  changed();
}

void Label::fontChanged(bool extentMayChange) {
  if (extentMayChange) fitCaption();
  changed();
}

void Label::fitCaption() {
  if (!m_autoSize) return;
  const double dpi = desktop().screen().dpiY;
  const int border = m_borderStyle == 1 ? 2 : 0;
  const int w = textWidthPx(m_font, m_caption, dpi) + border;
  const int h = textHeightPx(m_font, dpi) + border;
  place(leftTwips(), topTwips(), w * Screen::TwipsPerPixelX(), h * Screen::TwipsPerPixelY());
}

}  // namespace qv
