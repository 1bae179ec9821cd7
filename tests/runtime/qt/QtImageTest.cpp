// The Qt backend sees a surface's pixels in place: painting through the wrapping image changes the
// surface, and showing it reads the surface's own memory.
#include <gtest/gtest.h>

#include <QPainter>

#include "runtime/pixels/Colors.h"
#include "runtime/pixels/Surface.h"
#include "runtime/qt/BandedCopy.h"
#include "runtime/qt/QtImage.h"

namespace qv {
namespace {

TEST(QtImage, WrapsTheSurfacesPixelsWithoutACopy) {
  Surface surface(5, 4, rgb(10, 20, 30));
  QImage image = imageOf(surface);
  ASSERT_EQ(image.size(), QSize(5, 4));
  EXPECT_EQ(image.constBits(), reinterpret_cast<const uchar*>(surface.bits()));
  EXPECT_EQ(QColor(image.pixel(4, 3)), QColor(10, 20, 30));
  {
    QPainter painter(&image);
    painter.fillRect(1, 1, 2, 2, QColor(200, 100, 50));
  }
  // Still the surface's memory after painting: nothing was detached into a copy.
  EXPECT_EQ(image.constBits(), reinterpret_cast<const uchar*>(surface.bits()));
  EXPECT_EQ(surface.pixel(1, 1), rgb(200, 100, 50));
  EXPECT_EQ(surface.pixel(2, 2), rgb(200, 100, 50));
  EXPECT_EQ(surface.pixel(0, 0), rgb(10, 20, 30));
  EXPECT_EQ(surface.pixel(3, 3), rgb(10, 20, 30));

  const Surface& shown = surface;
  EXPECT_EQ(imageOf(shown).constBits(), reinterpret_cast<const uchar*>(surface.bits()));
  EXPECT_TRUE(imageOf(Surface()).isNull());
}

TEST(Surface, EqualityIgnoresTheUnusedTopByte) {
  Surface a(2, 2, rgb(1, 2, 3)), b(2, 2, rgb(1, 2, 3));
  b.row(1)[1] &= 0x00FFFFFFu;
  EXPECT_EQ(a, b);
  b.setPixel(0, 0, rgb(1, 2, 4));
  EXPECT_NE(a, b);
  EXPECT_NE(a, Surface(2, 1, rgb(1, 2, 3)));
}

// A copy cut into bands lands exactly where one copy would: every row once, none shifted, nothing
// outside the target touched, for parts shorter than a band, a band's height, and many bands with a
// ragged last one.
TEST(BandedCopy, PutsEveryRowWhereOneCopyWould) {
  QImage source(150, 300, QImage::Format_RGB32);
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < source.width(); ++x) source.setPixel(x, y, qRgb(x, y & 0xFF, (y >> 8) * 100 + 7));
  const QRect parts[] = {{3, 5, 40, 1}, {0, 0, 150, kCopyBandRows}, {10, 17, 90, kCopyBandRows + 1},
                         {1, 2, 149, 298}, {0, 0, 150, 300}};
  for (const QRect& part : parts) {
    QImage once(170, 320, QImage::Format_RGB32), banded(170, 320, QImage::Format_RGB32);
    once.fill(qRgb(1, 2, 3));
    banded.fill(qRgb(1, 2, 3));
    const QPoint target(7, 11);
    {
      QPainter painter(&once);
      painter.drawImage(target, source, part);
    }
    {
      QPainter painter(&banded);
      drawImageInBands(painter, target, source, part);
    }
    EXPECT_EQ(banded, once) << part.x() << "," << part.y() << " " << part.width() << "x" << part.height();
    EXPECT_EQ(banded.pixel(target + QPoint(part.width() - 1, part.height() - 1)),
              source.pixel(part.bottomRight()));
  }
}

}  // namespace
}  // namespace qv
