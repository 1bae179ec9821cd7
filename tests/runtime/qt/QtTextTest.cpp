// Text measured and drawn through the Qt host's caches is pixel for pixel what painting each text
// with Qt gives: for the forms' fonts and their styles, odd texts, every edge of the surface, both
// modes, many colours of one text, cache hits and more texts than the caches keep.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>
#include <limits>
#include <string>
#include <vector>

#include "runtime/pixels/Colors.h"
#include "runtime/forms/Font.h"
#include "runtime/pixels/Surface.h"
#include "runtime/qt/LruCache.h"
#include "runtime/qt/QtImage.h"
#include "runtime/qt/QtText.h"
#include "runtime/qt/TextCache.h"

namespace qv {
namespace {

// Drawing text as the host did before it kept anything: a painter on the surface for every call.
void referenceDrawText(Surface& surface, const FontSpec& font, double dpiY, int x, int y, const std::string& text,
                       uint32_t color, bool opaque, uint32_t back) {
  QImage image = imageOf(surface);
  if (image.isNull()) return;
  const QFont qfont = toQFont(font, dpiY);
  const QFontMetrics metrics(qfont);
  const QString qtext = QString::fromStdString(text);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  if (opaque)
    painter.fillRect(x, y, metrics.horizontalAdvance(qtext), metrics.height(), QColor::fromRgb(Surface::toRaw(back)));
  painter.setFont(qfont);
  painter.setPen(QColor::fromRgb(Surface::toRaw(color)));
  painter.drawText(x, y + metrics.ascent(), qtext);
}

FontSpec face(double size, bool bold = false, bool italic = false, bool underline = false, bool strikethru = false,
              std::string name = FontSpec::defaultFontName()) {
  return FontSpec{std::move(name), size, bold, italic, underline, strikethru};
}

struct FontCase {
  FontSpec font;
  double dpiY;
};

// The forms' default font at every size from 8 to 24 points, the meters' bold figure, each style
// alone and together, other faces (one missing, so the fallback face is used), another resolution,
// and sizes beyond the glyph cache.
std::vector<FontCase> fontTable() {
  std::vector<FontCase> fonts{{face(8.25), 96}, {face(10, true), 96}, {face(12, false, true), 96},
                              {face(9, false, false, true), 96}, {face(14, false, false, false, true), 96},
                              {face(24, true, true, true, true), 96}, {face(72, true, true, true), 96},
                              {face(10, false, false, false, false, "DejaVu Sans"), 96},
                              {face(11, true, true, false, false, "DejaVu Serif"), 96},
                              {face(10, false, false, true, false, "No Such Face"), 96}, {face(8.25), 120}};
  for (int size = 8; size <= 24; ++size) fonts.push_back({face(size), 96});
  return fonts;
}

const std::vector<std::string> kTexts{"",           " ",         "   ",     "37%", "100%", "Physical Memory Load:",
                                      "Ĉàé ÿ Ñ ÅÉ", "Ωμέγα ЖЯ", "中文 ☃", "fj/|\\_Qgy", "W", "\t x"};

// Surface positions for a 60 x 24 surface: inside, across each edge and corner, wholly outside.
const std::vector<QPoint> kPoints{{5, 3},   {-3, 2},  {-400, 0}, {50, 3},  {400, 3},  {5, -7},
                                  {5, -90}, {5, 18},  {5, 90},   {-4, -5}, {56, 20},  {0, 0}};

const std::vector<uint32_t> kColors{rgb(0, 0, 0), rgb(255, 255, 255), rgb(200, 30, 60), rgb(0, 255, 0)};

// A background where every pixel differs from its neighbours, so a pixel that ought to be left alone
// can't pass for one that was set.
Surface patterned() {
  Surface surface(60, 24);
  for (int y = 0; y < surface.height(); ++y)
    for (int x = 0; x < surface.width(); ++x) surface.setPixel(x, y, rgb(x * 4, y * 10, (x * 7 + y * 13) % 256));
  return surface;
}

// The first differing pixel, for the failure message.
std::string firstDifference(const Surface& got, const Surface& want) {
  for (int y = 0; y < got.height(); ++y)
    for (int x = 0; x < got.width(); ++x)
      if (got.pixel(x, y) != want.pixel(x, y))
        return "(" + std::to_string(x) + ", " + std::to_string(y) + "): " + std::to_string(got.pixel(x, y)) +
               " instead of " + std::to_string(want.pixel(x, y));
  return "none";
}

std::string describe(const FontCase& f, const std::string& text, QPoint at, bool opaque) {
  return f.font.name + " " + std::to_string(f.font.size) + (f.font.bold ? " bold" : "") +
         (f.font.italic ? " italic" : "") + (f.font.underline ? " underline" : "") +
         (f.font.strikethru ? " strikeout" : "") + " @" + std::to_string(f.dpiY) + " \"" + text + "\" at (" +
         std::to_string(at.x()) + ", " + std::to_string(at.y()) + ")" + (opaque ? " opaque" : " transparent");
}

TEST(QtText, DrawsEveryPixelAsPaintingWithQtDoes) {
  textCache().clear();
  const std::vector<FontCase> fonts = fontTable();
  std::size_t drawn = 0;
  // Twice over: the second pass finds some texts kept and others long since dropped.
  for (int pass = 0; pass < 2; ++pass) {
    for (const FontCase& f : fonts) {
      for (const std::string& text : kTexts) {
        for (bool opaque : {false, true}) {
          for (const QPoint& at : kPoints) {
            const uint32_t color = kColors[drawn % kColors.size()];
            const uint32_t back = kColors[(drawn + 1) % kColors.size()];
            ++drawn;
            Surface want = patterned(), got = patterned();
            referenceDrawText(want, f.font, f.dpiY, at.x(), at.y(), text, color, opaque, back);
            qtDrawText(got, f.font, f.dpiY, at.x(), at.y(), text, color, opaque, back);
            ASSERT_TRUE(got == want) << describe(f, text, at, opaque) << ", first difference at "
                                     << firstDifference(got, want);
          }
        }
        // Every case of the table went through the kept pixels, not the direct way.
        EXPECT_TRUE(textCache().mask(textCache().font(f.font, f.dpiY), text).exact)
            << describe(f, text, {}, false);
      }
    }
  }
  // More fonts and texts than the caches keep, and they kept no more than their bounds.
  ASSERT_GT(fonts.size() * kTexts.size(), TextCache::kMasks);
  EXPECT_EQ(textCache().fontCount(), TextCache::kFonts);
  EXPECT_EQ(textCache().maskCount(), TextCache::kMasks);
  EXPECT_LE(textCache().maskBytes(), TextCache::kMaskBytes);
  EXPECT_LE(textCache().widthCount(), TextCache::kWidths);
}

// What the cache can't keep is drawn the direct way, still exactly: a text too long to keep, a
// drawing too large, a position far off the surface.
TEST(QtText, DrawsWhatItDoesNotKeepDirectly) {
  textCache().clear();
  const std::string longText(TextCache::kMaxCachedText + 1, 'x');
  const FontSpec huge = face(600, true);
  struct Case {
    FontSpec font;
    std::string text;
    QPoint at;
  } cases[] = {{face(8.25), longText, {-30, 4}},
               {huge, "WW", {-100, -300}},
               {face(10, true), "37%", {-(1 << 21), 3}},
               {face(10, true), "37%", {5, 1 << 22}},
               {face(10, true), "37%", {5, 4}}};
  for (const Case& c : cases) {
    for (bool opaque : {false, true}) {
      Surface want = patterned(), got = patterned();
      referenceDrawText(want, c.font, 96, c.at.x(), c.at.y(), c.text, rgb(1, 2, 3), opaque, rgb(250, 240, 230));
      qtDrawText(got, c.font, 96, c.at.x(), c.at.y(), c.text, rgb(1, 2, 3), opaque, rgb(250, 240, 230));
      ASSERT_TRUE(got == want) << describe({c.font, 96}, c.text.substr(0, 8), c.at, opaque)
                               << ", first difference at " << firstDifference(got, want);
    }
  }
  EXPECT_FALSE(textCache().mask(textCache().font(face(8.25), 96), longText).exact);
  EXPECT_FALSE(textCache().mask(textCache().font(huge, 96), "WW").exact);
  EXPECT_LE(textCache().maskBytes(), TextCache::kMaskBytes);
}

TEST(QtText, MeasuresAsQtsMetricsDo) {
  textCache().clear();
  for (int pass = 0; pass < 2; ++pass) {
    for (const FontCase& f : fontTable()) {
      const QFontMetrics metrics(toQFont(f.font, f.dpiY));
      EXPECT_EQ(qtTextHeight(f.font, f.dpiY), metrics.height()) << describe(f, "", {}, false);
      for (const std::string& text : kTexts)
        EXPECT_EQ(qtTextWidth(f.font, text, f.dpiY), metrics.horizontalAdvance(QString::fromStdString(text)))
            << describe(f, text, {}, false);
      const std::string longText(TextCache::kMaxCachedText + 5, 'm');
      EXPECT_EQ(qtTextWidth(f.font, longText, f.dpiY), metrics.horizontalAdvance(QString::fromStdString(longText)));
    }
  }
  EXPECT_LE(textCache().widthCount(), TextCache::kWidths);
  EXPECT_LE(textCache().fontCount(), TextCache::kFonts);
}

// A resolution that is not a number equals no key, itself included; such a font is resolved anew
// each time rather than kept where it could never be found or dropped again.
TEST(QtText, MeasuresInAFontWhoseKeyIsNotANumber) {
  textCache().clear();
  const double dpi = std::numeric_limits<double>::quiet_NaN();
  const FontSpec font = face(10, true);
  const int want = QFontMetrics(toQFont(font, dpi)).horizontalAdvance("37%");
  for (std::size_t i = 0; i < 2 * TextCache::kFonts; ++i) {
    qtTextWidth(face(8 + static_cast<double>(i)), "37%", 96);  // fills the cache with fonts of its own
    EXPECT_EQ(qtTextWidth(font, "37%", dpi), want);
  }
  EXPECT_EQ(textCache().fontCount(), TextCache::kFonts);
}

TEST(LruCache, DropsTheLeastRecentlyUsed) {
  LruCache<int, std::string> cache(2);
  cache.put(1, "one");
  cache.put(2, "two");
  ASSERT_NE(cache.find(1), nullptr);  // 2 is now the oldest
  cache.put(3, "three");
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_EQ(cache.find(2), nullptr);
  ASSERT_NE(cache.find(1), nullptr);
  EXPECT_EQ(*cache.find(1), "one");
  cache.put(3, "drei");  // replacing keeps the count and makes it the newest
  EXPECT_EQ(*cache.oldest(), "one");
  EXPECT_EQ(*cache.find(3), "drei");
  EXPECT_EQ(cache.size(), 2u);
}

}  // namespace
}  // namespace qv
