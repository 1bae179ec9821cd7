// The items draw the widgets' pixels: each case sets the same properties on a widget and on the item
// of the same name, and the item's part of the view's grab must equal the widget's grab pixel for
// pixel. The suite runs at device pixel ratios 1 and 2 (QT_SCALE_FACTOR), so both pictures are device
// pixels; an item at a whole device pixel copies its picture, one at a fractional position resamples.
#include <QApplication>
#include <QColor>

#include "QuickFixture.h"

namespace qv::test {
namespace {

struct PictureCase {
  const char* what;
  const char* type;
  QSize size;
  Properties properties;
};

const Qt::Alignment left = Qt::AlignLeft;

const std::vector<PictureCase> pictureCases{
    {"a clock at the natural size", "LcdReadout", {71, 25}, {{"text", "12:34"}}},
    {"scaled by 2, left, unlit segments, green", "LcdReadout", {150, 60},
     {{"digitCount", 4}, {"alignment", QVariant::fromValue(left)}, {"showUnlitSegments", true},
      {"foregroundColor", QColor(Qt::green)}, {"text", "-8.5"}}},
    {"an exponent in the readout's own letters", "LcdReadout", {100, 25}, {{"digitCount", 7}, {"value", 1e21}}},
    {"hexadecimal", "LcdReadout", {71, 25}, {{"mode", 0}, {"value", 48879.0}}},
    {"shrunk below the natural size", "LcdReadout", {40, 12}, {{"text", "123"}}},
    {"overflow narrowed into the room", "LcdReadout", {43, 25},
     {{"digitCount", 3}, {"fitToWidth", true}, {"text", "123456"}}},
    {"disabled", "LcdReadout", {71, 25}, {{"text", "88"}, {"enabled", false}}},
    {"still text", "MessageBoard", {150, 28}, {{"effect", 1}, {"text", "Hello"}}},
    {"still text without grid, in colours, width not of whole dots", "MessageBoard", {200, 28},
     {{"effect", 1}, {"showGrid", false}, {"foregroundColor", QColor(Qt::yellow)},
      {"backgroundColor", QColor(0, 0, 128)}, {"text", "Quorvane"}}},
    {"a marquee before its first step", "MessageBoard", {90, 28}, {{"text", "Hi"}}},
    {"an empty meter", "PercentMeter", {150, 20}, {}},
    {"a meter with its figure", "PercentMeter", {150, 20}, {{"value", 37}, {"showPercent", true}}},
    {"a full solid raised red meter", "PercentMeter", {120, 24},
     {{"solid", true}, {"raised", true}, {"fillColor", QColor(Qt::red)}, {"value", 100}}},
    {"a disabled meter", "PercentMeter", {150, 20}, {{"value", 64}, {"enabled", false}}},
};

class ItemPicturesTest : public QuickFixture {};

TEST_F(ItemPicturesTest, ItemsDrawTheWidgetsPixels) {
  // Items at whole pixels away from the corner, side by side, so each case shares the one view.
  QPointF at(3, 2);
  std::vector<std::pair<QQuickItem*, QImage>> shown;
  for (const PictureCase& c : pictureCases) {
    std::unique_ptr<QWidget> widget = makeWidget(c.type, c.size, c.properties);
    QQuickItem* item = makeItem(c.type, at, c.size, c.properties);
    ASSERT_TRUE(widget && item) << c.what;
    shown.emplace_back(item, grabWidget(*widget));
    at.ry() += c.size.height() + 3;
  }
  view.resize(220, static_cast<int>(at.y()));
  const QImage grab = grabView();
  ASSERT_EQ(grab.devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
  for (std::size_t i = 0; i < pictureCases.size(); ++i) {
    const auto& [item, expected] = shown[i];
    const QImage drawn = part(grab, QRectF(item->position(), item->size()));
    ASSERT_EQ(expected.size(), item->size().toSize() * grab.devicePixelRatio()) << pictureCases[i].what;
    EXPECT_EQ(firstDifference(drawn, expected), "") << pictureCases[i].what << " at ratio " << grab.devicePixelRatio();
  }
}

// Right to left, a readout's alignment turns round unless it is absolute, in the item as in the
// widget; both follow the application's direction.
TEST_F(ItemPicturesTest, ReadoutsTurnRoundRightToLeftAsTheWidgetDoes) {
  const std::vector<Qt::Alignment> alignments{Qt::AlignRight, Qt::AlignLeft, Qt::AlignLeft | Qt::AlignAbsolute};
  qApp->setLayoutDirection(Qt::RightToLeft);
  QPointF at(0, 0);
  std::vector<std::pair<QQuickItem*, QImage>> shown;
  for (const Qt::Alignment alignment : alignments) {
    const Properties properties{{"alignment", QVariant::fromValue(alignment)}, {"text", "42"}};
    std::unique_ptr<QWidget> widget = makeWidget("LcdReadout", {100, 25}, properties);
    QQuickItem* item = makeItem("LcdReadout", at, {100, 25}, properties);
    ASSERT_TRUE(widget && item);
    shown.emplace_back(item, grabWidget(*widget));
    at.ry() += 25;
  }
  view.resize(100, static_cast<int>(at.y()));
  const QImage grab = grabView();
  qApp->setLayoutDirection(Qt::LeftToRight);
  for (std::size_t i = 0; i < alignments.size(); ++i) {
    const auto& [item, expected] = shown[i];
    EXPECT_EQ(firstDifference(part(grab, QRectF(item->position(), item->size())), expected), "")
        << "alignment 0x" << std::hex << alignments[i];
  }
  EXPECT_NE(firstDifference(shown[0].second, shown[1].second), "") << "left and right differ";
}

// Between device pixels the picture cannot be the widget's: the raster renderer puts it on the
// nearest whole pixel, a GPU renderer filters it onto the grid. Either way the item's place shows
// another picture, and the same item moved onto a whole pixel is exact again.
TEST_F(ItemPicturesTest, AnItemBetweenDevicePixelsIsNotExact) {
  const Properties clock{{"text", "12:34"}};
  std::unique_ptr<QWidget> widget = makeWidget("LcdReadout", {71, 25}, clock);
  QQuickItem* item = makeItem("LcdReadout", {4.75, 2}, {71, 25}, clock);
  ASSERT_TRUE(widget && item);
  view.resize(90, 30);
  const QImage expected = grabWidget(*widget);
  const QRectF whole(QPointF(4, 2), item->size());
  EXPECT_NE(firstDifference(part(grabView(), whole), expected), "") << "between pixels";
  item->setX(4);
  EXPECT_EQ(firstDifference(part(grabView(), whole), expected), "");
}

}  // namespace
}  // namespace qv::test
