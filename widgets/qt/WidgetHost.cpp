#include "WidgetHost.h"

#include <QGuiApplication>
#include <QScreen>

#include "runtime/forms/FormView.h"
#include "runtime/forms/Host.h"
#include "runtime/qt/QtClock.h"
#include "runtime/qt/QtText.h"

namespace qv::qtw {

namespace {

class WidgetHost : public QObject, public DesktoplessHost {
 public:
  // A child of the application, so it goes (and uninstalls itself) before Qt does.
  explicit WidgetHost(QObject* app) : QObject(app) {}
  ~WidgetHost() override {
    if (&host() == this) setHost(nullptr);
  }

  int textWidth(const FontSpec& font, const std::string& text, double dpiY) override {
    return qtTextWidth(font, text, dpiY);
  }
  int textHeight(const FontSpec& font, double dpiY) override { return qtTextHeight(font, dpiY); }
  void drawText(Surface& surface, const FontSpec& font, double dpiY, int x, int y, const std::string& text,
                uint32_t color, bool opaque, uint32_t back) override {
    qtDrawText(surface, font, dpiY, x, y, text, color, opaque, back);
  }

  // The widgets lay out one surface pixel per device-independent pixel, so the screen is always
  // 96 dots per inch to them; Qt scales the pixels to the display.
  ScreenInfo screen() override {
    ScreenInfo info;
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
      info.widthPx = s->geometry().width();
      info.heightPx = s->geometry().height();
    }
    return info;
  }
  Clock& clock() override { return m_clock; }

 private:
  QtClock m_clock;
};

}  // namespace

void ensureHost() {
  if (hostInstalled() || !QCoreApplication::instance()) return;
  setHost(new WidgetHost(QCoreApplication::instance()));
}

}  // namespace qv::qtw
