#pragma once
// How qv::LcdReadout turns its text into cells: the characters the digit strip has go to CLCD as
// they are, the letters it lacks (b, C, d, E, F, o, r) go as blanks and are painted over with
// segments taken from the strip itself, and decimal digits of other scripts become their ASCII
// digits. Internal to the library.
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv {
class Surface;
}

namespace qv::qtw {

inline constexpr int cellHeight = 25, wideCellWidth = 14, narrowCellWidth = 5;

struct ReadoutCells {
  // A letter the readout draws itself: the index of its blank in caption, and its lit segments.
  struct OwnGlyph {
    int at;
    uint8_t segments;
  };
  std::string caption;  // ASCII only: what CLCD draws
  std::vector<OwnGlyph> ownGlyphs;
  int wide = 0;
  int narrow = 0;
  // The pixels the cells take side by side, and the column right alignment leaves empty.
  int naturalWidth() const { return wide * wideCellWidth + narrow * narrowCellWidth + 1; }
};

// The cells of a text, or nothing when a character has no glyph (the offending one in *bad).
std::optional<ReadoutCells> readoutCells(const QString& text, QString* bad = nullptr);

// The left edge of each character of caption in a picture pictureWidth wide, laid out as CLCD lays
// out cells at their natural widths (alignment 0 left, 1 right, 2 centred).
std::vector<int> cellLefts(const ReadoutCells& cells, int pictureWidth, int alignment);

// Paints a wide cell at (x, 0) of target: the strip's blank cell of row (0 with unlit segments, 25
// without) with the given segments lit as the strip's own 8 shows them.
void paintOwnGlyph(Surface& target, int x, const Surface& strip, int row, uint8_t segments);

}  // namespace qv::qtw
