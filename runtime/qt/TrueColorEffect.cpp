#include "runtime/qt/TrueColorEffect.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace qv {

bool TrueColorEffect::needed() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen && screen->depth() < 24;
}

void TrueColorEffect::draw(QPainter* painter) {
  // The source picture starts out transparent, which makes it a 32-bit one.
  QPoint offset;
  const QPixmap picture = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::NoPad);
  if (picture.isNull()) return;
  const QTransform transform = painter->worldTransform();
  painter->setWorldTransform(QTransform());
  painter->drawPixmap(offset, picture);
  painter->setWorldTransform(transform);
}

}  // namespace qv
