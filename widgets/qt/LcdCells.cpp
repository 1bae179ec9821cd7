#include "LcdCells.h"

#include <QChar>
#include <QList>
#include <array>

#include "runtime/pixels/Surface.h"
#include "widgets/lcd/GlyphStrip.h"

namespace qv::qtw {

namespace {
using namespace qv::lcd;

constexpr int stripBlankCell = 11, stripEightCell = 8;

struct Letter {
  char32_t lower, upper;
  uint8_t segments;
};
// Upper-case O and R are left out: the first would read as a zero, the second cannot be drawn.
constexpr std::array<Letter, 7> ownLetters{{
    {U'b', U'B', segC | segD | segE | segF | segG},
    {U'c', U'C', segA | segD | segE | segF},
    {U'd', U'D', segB | segC | segD | segE | segG},
    {U'e', U'E', segA | segD | segE | segF | segG},
    {U'f', U'F', segA | segE | segF | segG},
    {U'o', U'o', segC | segD | segE | segG},
    {U'r', U'r', segE | segG},
}};

bool isStripWide(char32_t c) {
  return (c >= U'0' && c <= U'9') || c == U'-' || c == U' ' || c == U'A' || c == U'a' || c == U'P' || c == U'p';
}
bool isStripNarrow(char32_t c) { return c == U'.' || c == U':' || c == U','; }
}  // namespace

std::optional<ReadoutCells> readoutCells(const QString& text, QString* bad) {
  ReadoutCells cells;
  for (const uint code : text.toUcs4()) {
    char32_t c = code;
    if (c > 127 && QChar::category(c) == QChar::Number_DecimalDigit) c = U'0' + QChar::digitValue(c);
    if (isStripWide(c)) {
      cells.caption += static_cast<char>(c);
      ++cells.wide;
      continue;
    }
    if (isStripNarrow(c)) {
      cells.caption += static_cast<char>(c);
      ++cells.narrow;
      continue;
    }
    bool own = false;
    for (const Letter& letter : ownLetters)
      if (c == letter.lower || c == letter.upper) {
        cells.ownGlyphs.push_back({static_cast<int>(cells.caption.size()), letter.segments});
        cells.caption += ' ';
        ++cells.wide;
        own = true;
        break;
      }
    if (!own) {
      if (bad) *bad = QString::fromUcs4(&c, 1);
      return std::nullopt;
    }
  }
  return cells;
}

std::vector<int> cellLefts(const ReadoutCells& cells, int pictureWidth, int alignment) {
  const int total = cells.naturalWidth() - 1;
  int x = alignment == 0 ? 0 : alignment == 1 ? pictureWidth - 1 - total : (pictureWidth - total) / 2;
  std::vector<int> lefts;
  lefts.reserve(cells.caption.size());
  for (const char c : cells.caption) {
    lefts.push_back(x);
    x += isStripNarrow(static_cast<unsigned char>(c)) ? narrowCellWidth : wideCellWidth;
  }
  return lefts;
}

void paintOwnGlyph(Surface& target, int x, const Surface& strip, int row, uint8_t segments) {
  if (x < 0 || x + wideCellWidth > target.width() || target.height() < cellHeight) return;
  for (int y = 0; y < cellHeight; ++y) {
    const uint32_t* blank = strip.row(row + y) + stripBlankCell * wideCellWidth;
    std::copy(blank, blank + wideCellWidth, target.row(y) + x);
  }
  for (std::size_t s = 0; s < segmentShapes.size(); ++s) {
    if (!(segments & (1u << s))) continue;
    const Shape& shape = segmentShapes[s];
    for (int r = 0; r < shape.runCount; ++r) {
      const Run& run = shape.runs[static_cast<std::size_t>(r)];
      const uint32_t* lit = strip.row(row + run.y) + stripEightCell * wideCellWidth;
      std::copy(lit + run.x0, lit + run.x1 + 1, target.row(run.y) + x + run.x0);
    }
  }
}

}  // namespace qv::qtw
