#include "runtime/forms/PictureBox.h"

#include "runtime/forms/App.h"
#include "runtime/forms/Form.h"
#include "runtime/forms/Numbers.h"

namespace qv {

PictureBox::PictureBox(Form& form, std::string name, int16_t index) : Control(form, std::move(name), index) {}

int PictureBox::borderPx() const {
  if (m_borderStyle != 1) return 0;
  return m_appearance == 1 ? 2 : 1;
}

void PictureBox::setBorderStyle(int16_t value) {
  m_borderStyle = value;
  sizeChanged();
  changed();
}

void PictureBox::setAppearance(int16_t value) {
  m_appearance = value;
  sizeChanged();
  changed();
}

void PictureBox::setAutoSize(bool value) {
  m_autoSize = value;
  fitPicture();
}

void PictureBox::setAlign(int16_t value) {
  m_align = value;
  changed();
}

void PictureBox::setPicture(PicturePtr picture) {
  DrawingSurface::setPicture(std::move(picture));
  fitPicture();
}

void PictureBox::fitPicture() {
  if (!m_autoSize || !Picture()) return;
  const int b = borderPx();
  const double width = (Picture()->width() + 2 * b) * Screen::TwipsPerPixelX();
  const double height = (Picture()->height() + 2 * b) * Screen::TwipsPerPixelY();
  // A picture of the size the box already has (the scan indicator's two pictures) moves nothing: the
  // new pixels go to the view as a drawing, which is not sent when they are what it shows already.
  if (width == widthTwips() && height == heightTwips()) return;
  place(leftTwips(), topTwips(), width, height);
}

void PictureBox::sizeChanged() {
  const PixelRect r = pixelRect();
  const int b = borderPx();
  resizeImage(r.width - 2 * b, r.height - 2 * b);
}

void PictureBox::surfaceAreaChanged(const DirtyRect& area) {
  if (FormView* view = Parent().view()) view->surfaceAreaChanged(*this, area);
}

void PictureBox::surfaceAreaMoved(const DirtyRect& source, int dx, int dy) {
  if (FormView* view = Parent().view()) view->surfaceAreaMoved(*this, source, dx, dy);
}

void PictureBox::surfaceChanged() {
  if (FormView* view = Parent().view()) view->surfaceChanged(*this);
}

}  // namespace qv
