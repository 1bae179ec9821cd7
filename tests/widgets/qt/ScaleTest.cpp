// The three widgets on scaled screens, rendered at whole and fractional device pixel ratios: no
// colour appears that the picture at scale 1 lacks (nothing blended), and every device pixel shows
// the picture pixel it should. At a whole ratio that is the scale-1 picture in square blocks; at a
// fractional one the board and the meter map each device pixel to the picture pixel under its
// centre, and the readout's strip, a bitmap, grows by the largest whole factor of device pixels that
// fits, placed by its alignment and centred vertically in the widget's device pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "support/ScriptedHost.h"
#include "widgets/qt/LcdReadout.h"
#include "widgets/qt/MessageBoard.h"
#include "widgets/qt/PercentMeter.h"

namespace qv {
namespace {

const qreal ratios[] = {1.25, 1.5, 1.75, 2.0};

QImage atScale1(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

QImage rendered(QWidget& widget, qreal ratio) {
  QImage image(static_cast<int>(std::ceil(widget.width() * ratio)), static_cast<int>(std::ceil(widget.height() * ratio)),
               QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::magenta);
  widget.render(&image);
  return image;
}

QSet<QRgb> coloursOf(const QImage& image, int width, int height) {
  QSet<QRgb> colours;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) colours.insert(image.pixel(x, y));
  return colours;
}

// Where a device pixel's colour should come from: a pixel of the scale-1 picture, or none (the
// background around a readout's picture).
using Source = std::function<std::optional<QPoint>(int x, int y)>;

struct Case {
  const char* name;
  std::function<std::unique_ptr<QWidget>()> make;
  // The source of each device pixel at a ratio, given the widget's size in device pixels.
  std::function<Source(qreal ratio, const QWidget& widget)> source;
};

Source underCentre(qreal ratio, const QWidget& widget) {
  return [ratio, w = widget.width(), h = widget.height()](int x, int y) -> std::optional<QPoint> {
    return QPoint(std::min(static_cast<int>(std::floor((x + 0.5) / ratio)), w - 1),
                  std::min(static_cast<int>(std::floor((y + 0.5) / ratio)), h - 1));
  };
}

// At a fractional ratio, a right-aligned readout whose natural picture (the room of its digits, 25
// pixels high) is scaled by the largest whole factor of device pixels that fits.
Source wholeFactorBlocks(qreal ratio, const QWidget& widget) {
  const QSize natural = widget.sizeHint();
  const int deviceWidth = static_cast<int>(std::floor(widget.width() * ratio + 1e-9));
  const int deviceHeight = static_cast<int>(std::floor(widget.height() * ratio + 1e-9));
  const int factor = std::min(deviceWidth / natural.width(), deviceHeight / natural.height());
  const int left = deviceWidth - natural.width() * factor, top = (deviceHeight - natural.height() * factor) / 2;
  return [=](int x, int y) -> std::optional<QPoint> {
    if (x < left || y < top || x >= left + natural.width() * factor || y >= top + natural.height() * factor)
      return std::nullopt;
    return QPoint((x - left) / factor, (y - top) / factor);
  };
}

std::unique_ptr<QWidget> readout(int scale) {
  auto lcd = std::make_unique<LcdReadout>();
  lcd->setText(QStringLiteral("12:34"));
  lcd->resize(lcd->sizeHint() * scale);
  return lcd;
}

class ScaleTest : public ::testing::Test {
 protected:
  test::HostFixtureGuard guard;
};

TEST_F(ScaleTest, EveryDevicePixelShowsItsPicturePixelUnblended) {
  const Case cases[] = {
      {"board",
       [] {
         auto board = std::make_unique<MessageBoard>();
         board->setEffect(MessageBoard::Still);
         board->setForegroundColor(QColor(255, 200, 0));
         board->setText(QStringLiteral("HI"));
         board->resize(90, 28);
         return board;
       },
       underCentre},
      {"meter",
       [] {
         auto meter = std::make_unique<PercentMeter>();
         meter->setShowPercent(true);
         meter->setValue(40);
         meter->resize(60, 20);
         return meter;
       },
       underCentre},
      {"readout at its size hint", [] { return readout(1); }, wholeFactorBlocks},
      {"readout at twice its size hint", [] { return readout(2); }, wholeFactorBlocks},
      {"readout a little short of thrice its size hint",
       [] {
         auto lcd = readout(1);
         lcd->resize(lcd->sizeHint() * 275 / 100);
         return lcd;
       },
       wholeFactorBlocks},
  };
  for (const Case& c : cases) {
    const std::unique_ptr<QWidget> widget = c.make();
    const QImage one = atScale1(*widget);
    // The readout's picture at its natural size, taken from a readout of that size.
    const QImage natural = std::string(c.name).starts_with("readout") ? atScale1(*readout(1)) : one;
    const QSet<QRgb> allowed = coloursOf(one, one.width(), one.height());
    const QRgb background = one.pixel(0, 0);
    for (const qreal ratio : ratios) {
      SCOPED_TRACE(testing::Message() << c.name << " at " << ratio);
      const QImage shot = rendered(*widget, ratio);
      // The device pixels wholly inside the widget; a partial last row or column belongs to both it
      // and its neighbour.
      const int w = static_cast<int>(std::floor(widget->width() * ratio + 1e-9));
      const int h = static_cast<int>(std::floor(widget->height() * ratio + 1e-9));
      const QSet<QRgb> found = coloursOf(shot, w, h);
      EXPECT_TRUE(allowed.contains(found)) << found.size() << " colours where " << allowed.size() << " may be";
      // At a whole ratio every widget shows its scale-1 picture in square blocks.
      const bool whole = ratio == std::floor(ratio);
      const Source source = whole ? underCentre(ratio, *widget) : c.source(ratio, *widget);
      const QImage& reference = whole ? one : natural;
      int misplaced = 0;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const std::optional<QPoint> at = source(x, y);
          misplaced += shot.pixel(x, y) != (at ? reference.pixel(*at) : background);
        }
      EXPECT_EQ(misplaced, 0);
    }
  }
}

}  // namespace
}  // namespace qv
