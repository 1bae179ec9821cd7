// An icon drawn at the size asked for: no scaling, so no smoothing, at any size.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>

#include "runtime/qt/DrawnIconEngine.h"
#include "runtime/qt/QtImage.h"

namespace qv {
namespace {

// A checkerboard of one-pixel squares shows any scaling or smoothing at once.
Surface checkers(int size) {
  Surface s(size, size, 0);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) s.setPixel(x, y, (x + y) % 2 ? 0xFFFFFF : 0x0000FF);
  return s;
}

TEST(DrawnIconEngine, EachSizeIsDrawnForItself) {
  std::vector<int> asked;
  QIcon icon(new DrawnIconEngine([&asked](int size) {
    asked.push_back(size);
    return checkers(size);
  }));
  for (int size : {16, 22, 24, 32, 20}) {
    const QImage image = icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.size(), QSize(size, size));
    EXPECT_EQ(image, imageOf(checkers(size))) << size;
  }
  // Asked again, a size comes from the cache.
  icon.pixmap(QSize(22, 22));
  EXPECT_EQ(asked, (std::vector<int>{16, 22, 24, 32, 20}));
  EXPECT_TRUE(icon.availableSizes().contains(QSize(22, 22)));
}

}  // namespace
}  // namespace qv
