#include "HiddenForm.h"

#include <QPainter>
#include <QtGlobal>

#include "WidgetAccessible.h"
#include "WidgetHost.h"
#include "runtime/forms/App.h"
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

HiddenForm::HiddenForm(QWidget& widget) : HiddenForm([&widget] { widget.update(); }) {}

HiddenForm::HiddenForm(std::function<void()> repaint)
    : Form("frmQtWidget"),
      box((prepared(*this, std::move(repaint)), add<PictureBox>("picSurface"))),
      label(add<Label>("lblSurface")) {
  setBorderStyle(vbBSNone);
  box.setBorderStyle(0);
  box.setAutoRedraw(true);
  label.setVisible(false);
}

void HiddenForm::setPixelSize(int width, int height) {
  m_width = std::max(width, 0);
  m_height = std::max(height, 0);
  const double tx = Screen::TwipsPerPixelX(), ty = Screen::TwipsPerPixelY();
  setClientSize(m_width * tx, m_height * ty);
  box.place(0, 0, m_width * tx, m_height * ty);
  label.place(0, 0, m_width * tx, m_height * ty);
}

void paintSurface(QWidget& widget, const QPaintEvent& event, const Surface& surface, const QColor& fill) {
  QPainter painter(&widget);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  paintImageInClient(painter, event.region(), widget.rect(), imageOf(surface), fill);
}

void guarded(const char* what, const std::function<void()>& call) {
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
