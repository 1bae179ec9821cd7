#pragma once
// An icon drawn by our own pixel code at whatever size is asked for, never scaled (and so never
// smoothed): the notification area asks 16, 22, 24, 32 or more pixels and gets that many.
#include <QIconEngine>
#include <functional>
#include <map>
#include <memory>

#include "runtime/pixels/Picture.h"
#include "runtime/pixels/Surface.h"

namespace qv {

class DrawnIconEngine : public QIconEngine {
 public:
  using Draw = std::function<Surface(int size)>;
  explicit DrawnIconEngine(Draw draw);

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
  QIconEngine* clone() const override;
  QString key() const override { return QStringLiteral("qv.drawn"); }

 private:
  // One square picture per side length in device pixels, drawn on first request.
  const QPixmap& at(int side);

  std::shared_ptr<Draw> m_draw;
  std::map<int, QPixmap> m_cache;
};

// A picture as an icon: at each size asked, the image drawn for that size when the picture holds one,
// else its image sampled nearest-neighbour.
QIcon iconOf(const Picture& picture);

}  // namespace qv
