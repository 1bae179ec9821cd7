// The icon maker run as the build runs it: the small theme sizes are the window icon's art drawn for
// them, the larger ones the 32 x 32 idle art sampled nearest-neighbour, and the SVG is well-formed and
// paints exactly that art.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>
#include <vector>

#include "AppIcon.h"
#include "app/Icons.h"

namespace {

struct Generated {
  QTemporaryDir dir;
  int exitCode = -1;
  QString errors;
};

// Runs the icon maker into a fresh folder.
void runMaker(Generated& out) {
  ASSERT_TRUE(out.dir.isValid());
  QProcess maker;
  maker.start(QStringLiteral(QV_MAKE_ICONS), {out.dir.path()});
  ASSERT_TRUE(maker.waitForFinished(30000));
  out.exitCode = maker.exitCode();
  out.errors = QString::fromLocal8Bit(maker.readAllStandardError());
}

// 0x00BBGGRR of an image pixel, for comparison with the art.
uint32_t colorAt(const QImage& image, int x, int y) { return qv::Surface::fromRaw(image.pixel(x, y)); }

class ThemeSizeTest : public ::testing::TestWithParam<int> {};

// 16, 22, 24 and 32 are the window icon's own art for that size; the larger ones the 32 x 32 art
// sampled nearest-neighbour.
TEST_P(ThemeSizeTest, PngIsTheArtDrawnForItsSizeOrSampledNearestNeighbour) {
  const int size = GetParam();
  Generated gen;
  runMaker(gen);
  ASSERT_EQ(gen.exitCode, 0) << gen.errors.toStdString();

  QImage png(QStringLiteral("%1/%2x%2/apps/quorvane.png").arg(gen.dir.path()).arg(size));
  ASSERT_FALSE(png.isNull());
  ASSERT_EQ(png.width(), size);
  ASSERT_EQ(png.height(), size);

  const bool drawn = size <= qv::kIconSize;
  const qv::Surface art = drawn ? qv::idleIcon(size) : qv::idleImage();
  ASSERT_EQ(art.width(), drawn ? size : qv::kIconSize);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      ASSERT_EQ(colorAt(png, x, y), drawn ? art.pixel(x, y) : art.pixel(x * qv::kIconSize / size, y * qv::kIconSize / size))
          << "at " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Sizes, ThemeSizeTest, ::testing::ValuesIn(qv::kAppIconSizes));

// The shape of the rule worth seeing spelled out: enlarging by a whole factor makes solid blocks.
TEST(AppIcon, WholeFactorsAreBlocks) {
  Generated gen;
  runMaker(gen);
  ASSERT_EQ(gen.exitCode, 0) << gen.errors.toStdString();
  const qv::Surface art = qv::idleImage();
  const QImage big(gen.dir.path() + QStringLiteral("/64x64/apps/quorvane.png"));
  const QImage huge(gen.dir.path() + QStringLiteral("/128x128/apps/quorvane.png"));
  ASSERT_FALSE(big.isNull() || huge.isNull());
  for (int y = 0; y < qv::kIconSize; ++y)
    for (int x = 0; x < qv::kIconSize; ++x) {
      for (int d = 0; d < 4; ++d) ASSERT_EQ(colorAt(big, 2 * x + d % 2, 2 * y + d / 2), art.pixel(x, y));
      for (int d = 0; d < 16; ++d) ASSERT_EQ(colorAt(huge, 4 * x + d % 4, 4 * y + d / 4), art.pixel(x, y));
    }
}

struct SvgRect {
  int x, y, width, height;
  QString fill;
};

TEST(AppIcon, SvgIsWellFormedAndPaintsTheArtWithOneRectPerRun) {
  Generated gen;
  runMaker(gen);
  ASSERT_EQ(gen.exitCode, 0) << gen.errors.toStdString();
  QFile file(gen.dir.path() + QStringLiteral("/scalable/apps/quorvane.svg"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));

  QXmlStreamReader xml(&file);
  std::vector<SvgRect> rects;
  bool sawRoot = false;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto attrs = xml.attributes();
    if (!sawRoot) {
      sawRoot = true;
      EXPECT_EQ(xml.name(), QStringLiteral("svg"));
      EXPECT_EQ(xml.namespaceUri(), QStringLiteral("http://www.w3.org/2000/svg"));
      EXPECT_EQ(attrs.value(QStringLiteral("viewBox")), QStringLiteral("0 0 32 32"));
      EXPECT_EQ(attrs.value(QStringLiteral("shape-rendering")), QStringLiteral("crispEdges"));
      continue;
    }
    ASSERT_EQ(xml.name(), QStringLiteral("rect"));
    rects.push_back({attrs.value(QStringLiteral("x")).toInt(), attrs.value(QStringLiteral("y")).toInt(),
                     attrs.value(QStringLiteral("width")).toInt(), attrs.value(QStringLiteral("height")).toInt(),
                     attrs.value(QStringLiteral("fill")).toString()});
  }
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  ASSERT_TRUE(sawRoot);

  // Paint the rectangles: every art pixel is covered exactly once, in its own colour.
  const qv::Surface art = qv::idleImage();
  std::vector<int> cover(qv::kIconSize * qv::kIconSize, 0);
  std::map<std::pair<int, int>, const SvgRect*> rowStarts;
  for (const SvgRect& r : rects) {
    ASSERT_GT(r.width, 0);
    ASSERT_EQ(r.height, 1);
    ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= qv::kIconSize && r.y < qv::kIconSize);
    rowStarts[{r.y, r.x}] = &r;
    for (int x = r.x; x < r.x + r.width; ++x) {
      const uint32_t c = art.pixel(x, r.y);
      const QString expected = QStringLiteral("#%1%2%3")
                                   .arg(c & 0xFFu, 2, 16, QLatin1Char('0'))
                                   .arg(c >> 8 & 0xFFu, 2, 16, QLatin1Char('0'))
                                   .arg(c >> 16 & 0xFFu, 2, 16, QLatin1Char('0'));
      ASSERT_EQ(r.fill, expected) << "at " << x << "," << r.y;
      ++cover[static_cast<size_t>(r.y * qv::kIconSize + x)];
    }
  }
  for (int n : cover) ASSERT_EQ(n, 1);
  // Runs are maximal: a rectangle never continues in the colour of the one before it on its row.
  for (const SvgRect& r : rects) {
    auto next = rowStarts.find({r.y, r.x + r.width});
    if (next != rowStarts.end()) {
      EXPECT_NE(next->second->fill, r.fill) << "split run at " << r.x << "," << r.y;
    }
  }
}

TEST(AppIcon, MakerFailsWhereItCannotWrite) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString blocker = dir.path() + QStringLiteral("/file");
  QFile block(blocker);
  ASSERT_TRUE(block.open(QIODevice::WriteOnly));
  block.close();
  QProcess maker;
  maker.start(QStringLiteral(QV_MAKE_ICONS), {blocker + QStringLiteral("/icons")});
  ASSERT_TRUE(maker.waitForFinished(30000));
  EXPECT_NE(maker.exitCode(), 0);
  EXPECT_FALSE(QFile::exists(blocker + QStringLiteral("/icons/16x16/apps/quorvane.png")));
}

}  // namespace
