#pragma once
// The seven-segment glyph strip every LCD readout is drawn from, built from the segment and cell
// tables below rather than shipped as a bitmap.
//
// The strip is 226 x 50 pixels in two rows of 25: row 0 shows the unlit segments as a grey dot
// pattern, row 25 leaves them black. Each row holds fourteen wide cells (14 x 25 at x = 14 * i) and
// six narrow cells (5 x 25 at x = 196 + 5 * j). Only black, white and light grey occur.
#include <array>
#include <cstdint>

#include "runtime/pixels/Colors.h"
#include "runtime/pixels/Picture.h"
#include "runtime/pixels/Surface.h"

namespace qv::lcd {

inline constexpr int stripWidth = 226;
inline constexpr int stripHeight = 50;
inline constexpr int rowHeight = 25;
inline constexpr int unlitRow = 0;   // the row with the grey dot pattern
inline constexpr int plainRow = 25;  // the row with unlit segments left black
inline constexpr int wideCellWidth = 14;
inline constexpr int wideCellCount = 14;
inline constexpr int narrowCellWidth = 5;
inline constexpr int narrowCellCount = 6;
inline constexpr int narrowCellsLeft = wideCellWidth * wideCellCount;  // 196

inline constexpr uint32_t stripBlack = rgb(0, 0, 0);
inline constexpr uint32_t stripWhite = rgb(255, 255, 255);
inline constexpr uint32_t stripGrey = rgb(192, 192, 192);

// One horizontal run of a shape: pixels x0..x1 on line y, counted from the cell's own edges.
struct Run {
  int y, x0, x1;
};

// Which pixels of an unlit shape show grey in the dotted row.
enum class Dots { OddSum, EvenSum };

// A shape: up to ten runs and its dot parity.
struct Shape {
  std::array<Run, 10> runs;
  int runCount;
  Dots dots;
};

// Segments a to g of a wide cell. Each runs list is written out line by line.
inline constexpr std::array<Shape, 7> segmentShapes{{
    // a, top
    {{{{1, 2, 11}, {2, 3, 10}, {3, 4, 9}}}, 3, Dots::OddSum},
    // b, upper right
    {{{{2, 12, 12}, {3, 11, 12}, {4, 10, 12}, {5, 10, 12}, {6, 10, 12}, {7, 10, 12}, {8, 10, 12}, {9, 10, 12},
       {10, 10, 12}, {11, 11, 11}}},
     10, Dots::EvenSum},
    // c, lower right
    {{{{13, 11, 11}, {14, 10, 12}, {15, 10, 12}, {16, 10, 12}, {17, 10, 12}, {18, 10, 12}, {19, 10, 12},
       {20, 10, 12}, {21, 11, 12}, {22, 12, 12}}},
     10, Dots::EvenSum},
    // d, bottom
    {{{{21, 4, 9}, {22, 3, 10}, {23, 2, 11}}}, 3, Dots::OddSum},
    // e, lower left
    {{{{13, 2, 2}, {14, 1, 3}, {15, 1, 3}, {16, 1, 3}, {17, 1, 3}, {18, 1, 3}, {19, 1, 3}, {20, 1, 3}, {21, 1, 2},
       {22, 1, 1}}},
     10, Dots::OddSum},
    // f, upper left
    {{{{2, 1, 1}, {3, 1, 2}, {4, 1, 3}, {5, 1, 3}, {6, 1, 3}, {7, 1, 3}, {8, 1, 3}, {9, 1, 3}, {10, 1, 3},
       {11, 2, 2}}},
     10, Dots::OddSum},
    // g, middle
    {{{{11, 4, 9}, {12, 3, 10}, {13, 4, 9}}}, 3, Dots::OddSum},
}};

// Segment bits: bit 0 is a, bit 6 is g.
inline constexpr uint8_t segA = 1 << 0, segB = 1 << 1, segC = 1 << 2, segD = 1 << 3, segE = 1 << 4,
                         segF = 1 << 5, segG = 1 << 6;

// The lit segments of the wide cells 0 to 13: the digits, minus, blank, A and P.
inline constexpr std::array<uint8_t, wideCellCount> wideCellSegments{
    segA | segB | segC | segD | segE | segF,         // 0
    segB | segC,                                     // 1
    segA | segB | segD | segE | segG,                // 2
    segA | segB | segC | segD | segG,                // 3
    segB | segC | segF | segG,                       // 4
    segA | segC | segD | segF | segG,                // 5
    segA | segC | segD | segE | segF | segG,         // 6
    segA | segB | segC,                              // 7
    segA | segB | segC | segD | segE | segF | segG,  // 8
    segA | segB | segC | segD | segF | segG,         // 9
    segG,                                            // minus
    0,                                               // blank
    segA | segB | segC | segE | segF | segG,         // A
    segA | segB | segE | segF | segG,                // P
};

// The shapes of the narrow cells: the point, the colon's two dots and the comma's high tick. Narrow
// cell 2k shows shape k lit, cell 2k + 1 the same shape unlit.
inline constexpr std::array<Shape, 3> narrowShapes{{
    {{{{21, 1, 3}, {22, 1, 3}, {23, 1, 3}}}, 3, Dots::EvenSum},                                       // point
    {{{{7, 1, 3}, {8, 1, 3}, {9, 1, 3}, {17, 1, 3}, {18, 1, 3}, {19, 1, 3}}}, 6, Dots::EvenSum},  // colon
    {{{{2, 1, 3}, {3, 1, 3}, {4, 1, 2}, {5, 1, 1}}}, 4, Dots::OddSum},                                 // tick
}};

// Paints the whole strip into a surface of at least 226 x 50 pixels.
void paintGlyphStrip(Surface& surface);

// The strip as a picture, the mask every readout is recoloured from; made once and shared.
const PicturePtr& glyphStripPicture();

}  // namespace qv::lcd
