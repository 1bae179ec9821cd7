#include "HiddenForm.h"

#include <QPainter>
#include <QtGlobal>
#include <cmath>
#include <cstring>

#include "DevicePixels.h"
#include "WidgetAccessible.h"
#include "WidgetHost.h"
#include "runtime/forms/App.h"
#include "runtime/forms/Dialogs.h"
#include "runtime/qt/ClientPaint.h"
#include "runtime/qt/QtImage.h"

namespace qv::qtw {

namespace {
// Tells the widget what changed on its form; the form itself never shows.
class RepaintView : public FormView {
 public:
  explicit RepaintView(std::function<void()> repaint) : m_repaint(std::move(repaint)) {}
  void show() override {}
  void hide() override {}
  void formChanged() override {}
  void controlChanged(Control&) override { m_repaint(); }
  void surfaceChanged(DrawingSurface&) override { m_repaint(); }
  FrameMargins frameMargins() const override { return {}; }

 private:
  std::function<void()> m_repaint;
};

Form& prepared(Form& form, std::function<void()> repaint) {
  ensureHost();
  installWidgetAccessibility();
  form.setView(std::make_unique<RepaintView>(std::move(repaint)));
  return form;
}
}  // namespace

HiddenForm::HiddenForm(QWidget& widget, Canvas canvas) : HiddenForm([&widget] { widget.update(); }, canvas) {}

HiddenForm::HiddenForm(std::function<void()> repaint, Canvas canvas)
    : Form("frmQtWidget"),
      label((prepared(*this, std::move(repaint)), canvas == Canvas::Form ? &add<Label>("lblSurface") : nullptr)),
      m_box(canvas == Canvas::Box ? &add<PictureBox>("picSurface") : nullptr),
      m_canvas(canvas) {
  setBorderStyle(vbBSNone);
  if (m_box) {
    m_box->setBorderStyle(0);
    m_box->setAutoRedraw(true);
  }
  if (label) label->setVisible(false);
}

void HiddenForm::setPixelSize(int width, int height) {
  m_width = std::max(width, 0);
  m_height = std::max(height, 0);
  const double tx = Screen::TwipsPerPixelX(), ty = Screen::TwipsPerPixelY();
  // The widget shows one surface; a second of the same size would be memory for nothing.
  const bool onForm = m_canvas == Canvas::Form;
  setClientSize(onForm ? m_width * tx : 0, onForm ? m_height * ty : 0);
  if (m_box) m_box->place(0, 0, m_width * tx, m_height * ty);
  if (label) label->place(0, 0, m_width * tx, m_height * ty);
}

void paintSurface(QWidget& widget, const QPaintEvent& event, const Surface& surface, const QColor& fill) {
  paintSurface(widget, event, imageOf(surface), fill);
}

void paintSurface(QWidget& widget, const QPaintEvent& event, const QImage& picture, const QColor& fill) {
  QPainter painter(&widget);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const qreal ratio = painter.deviceTransform().m11();
  if (ratio == std::floor(ratio)) {
    // Qt scales by a whole factor in exact blocks: the surface goes as it is, only where asked.
    paintImageInClient(painter, event.region(), widget.rect(), picture, fill);
    return;
  }
  // A fractional scale would leave Qt to choose which device pixels a surface pixel covers; the
  // mapping of the widgets' own is the same for every picture.
  painter.fillRect(widget.rect(), fill);
  painter.drawImage(QPointF(0, 0), atDeviceRatio(picture, ratio));
}

bool copyIntoWindowImage(QPaintDevice* device, QPoint offset, const QRegion& region, const QImage& picture) {
  if (!device || device->devType() != QInternal::Image || picture.format() != QImage::Format_RGB32) return false;
  QImage& window = *static_cast<QImage*>(device);
  const QImage::Format format = window.format();
  if (window.devicePixelRatio() != 1.0 || (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
                                           format != QImage::Format_ARGB32_Premultiplied))
    return false;
  // Widget points land in the window's image offset by the redirection (minus it).
  const QRect windowRect = window.rect().translated(offset);
  for (const QRect& area : region)
    if (!picture.rect().contains(area) || !windowRect.contains(area)) return false;
  uchar* const windowBits = window.bits();
  const qsizetype windowLine = window.bytesPerLine();
  for (const QRect& area : region) {
    const size_t bytes = static_cast<size_t>(area.width()) * sizeof(QRgb);
    for (int y = area.top(); y <= area.bottom(); ++y)
      std::memcpy(windowBits + (y - offset.y()) * windowLine + (area.left() - offset.x()) * sizeof(QRgb),
                  picture.constScanLine(y) + area.left() * sizeof(QRgb), bytes);
  }
  return true;
}

QImage dimmedTowards(const QImage& picture, const QColor& background) {
  QImage dimmed = picture.convertToFormat(QImage::Format_RGB32);
  const QRgb b = background.rgb();
  for (int y = 0; y < dimmed.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(dimmed.scanLine(y));
    for (int x = 0; x < dimmed.width(); ++x)
      row[x] = qRgb((qRed(row[x]) + qRed(b)) / 2, (qGreen(row[x]) + qGreen(b)) / 2, (qBlue(row[x]) + qBlue(b)) / 2);
  }
  return dimmed;
}

void guarded(const char* what, const std::function<void()>& call) {
  // The display classes report misuse with a message box; from a widget that is a warning, whatever
  // host the program installed for its forms. The widgets' host fills in its roles first, so that
  // what the scope puts back afterwards is what the program is to keep.
  ensureHost();
  const ScopedDialogs warnings(warningDialogs());
  try {
    call();
  } catch (const std::exception& e) {
    qWarning("%s: %s", what, e.what());
  } catch (...) {
    qWarning("%s: an unknown error", what);
  }
}

QColor toColor(OLE_COLOR color) { return QColor::fromRgb(Surface::toRaw(resolveColor(color))); }

OLE_COLOR fromColor(const QColor& color) {
  const QColor c = color.toRgb();
  return rgb(c.red(), c.green(), c.blue());
}

}  // namespace qv::qtw
