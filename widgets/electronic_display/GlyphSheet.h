#pragma once
// The dot-matrix glyph sheets of the electronic display: 95 cells of 18 x 27 pixels (codes 32 to 126,
// 19 to a row, 5 rows), a 3-pixel column right of each row and a 1-pixel row below, 345 x 136 in all.
// Both variants are built once, on first use, from the glyph table below.
#include <array>
#include <cstdint>
#include <string_view>

#include "runtime/pixels/Picture.h"

namespace qv::electronic_display {

inline constexpr int cellWidth = 18;
inline constexpr int cellHeight = 27;
inline constexpr int cellsPerRow = 19;
inline constexpr int cellRows = 5;
inline constexpr int dotPitch = 3;
inline constexpr int sheetWidth = cellsPerRow * cellWidth + dotPitch;  // 345
inline constexpr int sheetHeight = cellRows * cellHeight + 1;           // 136

inline constexpr uint32_t sheetBackground = 0x000000;
inline constexpr uint32_t sheetLit = 0xFFFFFF;
inline constexpr uint32_t sheetGridMark = 0xC0C0C0;

// Seven dot rows per glyph, top to bottom; bit 0x10 is the leftmost of the five dot columns.
using GlyphRows = std::array<uint8_t, 7>;
extern const std::array<GlyphRows, 95> glyphTable;

// The sheet, with grey marks on the unlit dots or without; white lit dots on black.
const PicturePtr& glyphSheet(bool withGrid);

// The top left corner of a character's cell on the sheet. Characters outside 32 to 126 land outside
// the sheet (or on its blank bottom row), so their copies take nothing.
struct CellOrigin {
  int16_t x = 0;
  int16_t y = 0;
  bool operator==(const CellOrigin&) const = default;
};
CellOrigin GetCellOrigin(std::string_view character);

}  // namespace qv::electronic_display
