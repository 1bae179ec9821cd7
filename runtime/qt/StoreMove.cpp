#include "runtime/qt/StoreMove.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QImage>
#include <QWidget>
#include <QWindow>

#include "runtime/qt/PictureBoxWidget.h"

namespace qv {

namespace {
bool g_storeMoves = true;
int g_storeMovesMade = 0;

// X11, where the store moves its pixels on the server, and the offscreen platform the tests use. On
// Wayland the client's buffer is sent whole anyway: Qt's scroll and repaint stay. QUORVANE_STORE_MOVES=0
// keeps them everywhere, to compare the two ways or to step round a display server that moves
// pixels wrongly.
bool platformMovesInStore() {
  static const bool supported = [] {
    if (qEnvironmentVariable("QUORVANE_STORE_MOVES") == QLatin1String("0")) return false;
    const QString name = QGuiApplication::platformName();
    return name == QLatin1String("xcb") || name == QLatin1String("offscreen");
  }();
  return supported;
}
}  // namespace

void setStoreMoves(bool on) { g_storeMoves = on; }
bool storeMovesOn() { return g_storeMoves; }
int storeMovesMade() { return g_storeMovesMade; }

bool moveInStore(QWidget& widget, const QRect& from, int dx, int dy) {
  // A box with the focus frame drawn over its pixels is painted, not copied.
  if (!g_storeMoves || !platformMovesInStore() || !widget.isVisible() || widget.hasFocus()) return false;
  QWidget* window = widget.window();
  QBackingStore* store = window->backingStore();
  QWindow* handle = window->windowHandle();
  if (!store || !handle || !handle->isExposed()) return false;
  // A sibling over part of the box would move with it.
  const QRect reach = from | from.translated(dx, dy);
  if (!(QRegion(reach) - widget.visibleRegion()).isEmpty()) return false;
  if (!store->scroll(QRegion(from.translated(widget.mapTo(window, QPoint()))), dx, dy)) return false;
  ++g_storeMovesMade;
  return true;
}

void sendFromStore(PictureBoxWidget& widget, const QRegion& painted, const QRegion& moved) {
  QWidget* window = widget.window();
  QBackingStore* store = window->backingStore();
  QWindow* handle = window->windowHandle();
  if (!store || !handle) return;
  const QPoint offset = widget.mapTo(window, QPoint());
  if (!painted.isEmpty()) {
    store->beginPaint(painted.translated(offset));
    QPaintDevice* device = store->paintDevice();
    // The box's pixels straight into the store's image where it has one of their kind, else its
    // paint; render() puts the region's top left corner at the offset it is given.
    if (!device || device->devType() != QInternal::Image ||
        !widget.copyInto(*static_cast<QImage*>(device), -offset, painted))
      widget.render(device, offset + painted.boundingRect().topLeft(), painted, QWidget::RenderFlags());
    store->endPaint();
  }
  store->flush((painted | moved).translated(offset), handle);
}

}  // namespace qv
