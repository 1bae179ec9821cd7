#include "runtime/qt/PictureBoxWidget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "runtime/qt/FocusFrame.h"
#include "runtime/qt/ClientPaint.h"
#include "runtime/qt/QtConvert.h"
#include "runtime/qt/QtImage.h"
#include "runtime/qt/RuntimeCall.h"
#include "runtime/forms/Form.h"
#include "runtime/pixels/Surface.h"
#include "runtime/forms/PictureBox.h"

namespace qv {

namespace {
// A sunken 3D edge two pixels wide: shadow and dark shadow at the top and left, highlight and light
// at the bottom and right, each corner pixel belonging to the bottom-right colour.
void paintSunkenBorder(QPainter& p, int w, int h) {
  auto ring = [&](int inset, OLE_COLOR topLeft, OLE_COLOR bottomRight) {
    const int x0 = inset, y0 = inset, x1 = w - 1 - inset, y1 = h - 1 - inset;
    if (x1 < x0 || y1 < y0) return;
    p.fillRect(x0, y0, x1 - x0, 1, toQColor(topLeft));
    p.fillRect(x0, y0, 1, y1 - y0, toQColor(topLeft));
    p.fillRect(x0, y1, x1 - x0 + 1, 1, toQColor(bottomRight));
    p.fillRect(x1, y0, 1, y1 - y0 + 1, toQColor(bottomRight));
  };
  ring(0, SystemColor::ButtonShadow, SystemColor::Highlight3D);
  ring(1, SystemColor::DarkShadow3D, SystemColor::Light3D);
}
}  // namespace

PictureBoxWidget::PictureBoxWidget(PictureBox& box, QWidget* parent) : QWidget(parent), m_box(&box) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

bool PictureBoxWidget::copyIntoWindowImage(const QPaintEvent& event) {
  // In a paint event Qt points the widget at the window's backing store; a shared painter (a render
  // through someone's painter, with its own transform) leaves that to the painter.
  QPoint offset;
  QPaintDevice* device = redirected(&offset);
  if (sharedPainter() || !device || device->devType() != QInternal::Image) return false;
  return copyInto(*static_cast<QImage*>(device), offset, event.region());
}

bool PictureBoxWidget::copyInto(QImage& window, QPoint offset, const QRegion& region) {
  // A graph step repaints three columns ten times a second: setting up a painter for them costs
  // more than copying them. The copy needs the window's own image at one pixel per surface pixel,
  // in a 32-bit format whose words are the surface's (0xFFRRGGBB), and a repaint that lies inside
  // the picture: the border, the back colour beside a smaller picture and line controls are drawn.
  if (!m_box || m_box->Parent().hasLineControls()) return false;
  const QImage::Format format = window.format();
  if (window.devicePixelRatio() != 1.0 || (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
                                           format != QImage::Format_ARGB32_Premultiplied))
    return false;
  const Surface& image = m_box->image();
  const int b = m_box->borderPx();
  const QRect picture(b, b, image.width(), image.height());
  // Widget points land in the window's image offset by the redirection (minus it).
  const QRect windowRect = window.rect().translated(offset);
  for (const QRect& area : region)
    if (!picture.contains(area) || !windowRect.contains(area)) return false;
  // One look at the window's pixels: scanLine would check for sharing again at every row.
  uchar* const windowBits = window.bits();
  const qsizetype windowLine = window.bytesPerLine();
  for (const QRect& area : region) {
    const size_t bytes = static_cast<size_t>(area.width()) * sizeof(uint32_t);
    for (int y = area.top(); y <= area.bottom(); ++y)
      std::memcpy(windowBits + (y - offset.y()) * windowLine + (area.left() - offset.x()) * sizeof(uint32_t),
                  image.row(y - b) + (area.left() - b), bytes);
  }
  return true;
}

void PictureBoxWidget::paintEvent(QPaintEvent* event) {
  // Qt paints all it has been asked to at once: nothing is owed after this.
  m_paintDue = false;
  // A box with the focus paints its frame over the pixels, which a straight copy would leave out.
  if (!m_box || (!hasFocus() && copyIntoWindowImage(*event))) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const int b = m_box->borderPx();
  const QImage image = imageOf(m_box->image());
  const QRect inner = rect().adjusted(b, b, -b, -b);
  // A repaint of pixels inside the border (the usual drawing) leaves the border alone.
  if (!inner.contains(event->rect())) {
    if (b == 1)
      painter.fillRect(rect(), Qt::black);
    else if (b == 2)
      paintSunkenBorder(painter, width(), height());
  }
  paintImageInClient(painter, event->region(), inner, image, toQColor(m_box->BackColor()));
  if (m_box->Parent().hasLineControls()) {
    painter.save();
    painter.setClipRect(inner);
    paintLines(painter, m_box->Parent(), m_box, QPoint(b, b));
    painter.restore();
  }
  paintFocusFrame(painter, *this);
}

QRect PictureBoxWidget::changedArea() {
  // Larger boxes (the graph) change at nearly every drawing: a copy would be memory for nothing.
  constexpr int kMostPixelsKept = 16384;
  if (!m_box) return rect();
  const Surface& image = m_box->image();
  const int b = m_box->borderPx();
  const int count = image.width() * image.height();
  // Where the box is larger than its picture, the back colour shows beside it: not in the pixels.
  if (count <= 0 || count > kMostPixelsKept || image.width() != width() - 2 * b || image.height() != height() - 2 * b) {
    m_shown.forget();
    return rect();
  }
  return m_shown.changedPart(image, QRect(0, 0, image.width(), image.height())).translated(b, b);
}

QPointF PictureBoxWidget::scalePoint(const QMouseEvent& event) const {
  const int b = m_box->borderPx();
  const QPointF p = event.position();
  return {m_box->fromPixelX(p.x() - b), m_box->fromPixelY(p.y() - b)};
}

void PictureBoxWidget::mousePressEvent(QMouseEvent* event) {
  event->accept();
  m_click.press(*event);
  if (!m_box || !m_box->onMouseDown) return;
  const QPointF p = scalePoint(*event);
  RuntimeCall::run(
      [&] { m_box->onMouseDown(buttonMask(event->button()), shiftMask(event->modifiers()), p.x(), p.y()); });
}

void PictureBoxWidget::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  const bool click = m_click.release(*event, rect());
  if (!m_box) return;
  RuntimeCall::run([&] {
    if (m_box->onMouseUp) {
      const QPointF p = scalePoint(*event);
      m_box->onMouseUp(buttonMask(event->button()), shiftMask(event->modifiers()), p.x(), p.y());
    }
    if (click && m_box) m_box->raiseClick();
  });
}

void PictureBoxWidget::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  if (!m_box) return;
  const QPointF p = scalePoint(*event);
  RuntimeCall::run(
      [&] { m_box->raiseMouseMove(buttonMask(event->buttons()), shiftMask(event->modifiers()), p.x(), p.y()); });
}

void PictureBoxWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  m_click.press(*event);
  if (!m_box || !m_box->onDblClick) return;
  RuntimeCall::run([this] { m_box->onDblClick(); });
}

}  // namespace qv
