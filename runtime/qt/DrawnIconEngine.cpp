#include "runtime/qt/DrawnIconEngine.h"

#include <QPainter>

#include "runtime/qt/QtImage.h"
#include <algorithm>

namespace qv {

DrawnIconEngine::DrawnIconEngine(Draw draw) : m_draw(std::make_shared<Draw>(std::move(draw))) {}

const QPixmap& DrawnIconEngine::at(int side) {
  side = std::clamp(side, 1, 1024);
  auto it = m_cache.find(side);
  if (it == m_cache.end()) it = m_cache.emplace(side, QPixmap::fromImage(imageOf((*m_draw)(side)).copy())).first;
  return it->second;
}

void DrawnIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) {
  const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
  const int side = static_cast<int>(std::min(rect.width(), rect.height()) * ratio);
  QPixmap picture = at(side);
  picture.setDevicePixelRatio(ratio);
  painter->save();
  painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter->drawPixmap(rect.topLeft(), picture);
  painter->restore();
}

QPixmap DrawnIconEngine::pixmap(const QSize& size, QIcon::Mode, QIcon::State) {
  return at(std::min(size.width(), size.height()));
}

QPixmap DrawnIconEngine::scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) {
  QPixmap picture = at(static_cast<int>(std::min(size.width(), size.height()) * scale));
  picture.setDevicePixelRatio(scale);
  return picture;
}

QList<QSize> DrawnIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
  QList<QSize> sizes;
  for (int side : {16, 22, 24, 32, 48, 64}) sizes.append(QSize(side, side));
  return sizes;
}

QIconEngine* DrawnIconEngine::clone() const {
  auto* copy = new DrawnIconEngine(Draw{});
  copy->m_draw = m_draw;
  copy->m_cache = m_cache;
  return copy;
}

QIcon iconOf(const Picture& picture) {
  return QIcon(new DrawnIconEngine([picture](int side) { return picture.imageAt(side); }));
}

}  // namespace qv
