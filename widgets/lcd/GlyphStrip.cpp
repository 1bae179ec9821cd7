#include "widgets/lcd/GlyphStrip.h"

namespace qv::lcd {

namespace {

// Paints one shape of the cell whose top-left corner is (left, top), lit or unlit, in one row.
void paintShape(Surface& surface, int left, int top, const Shape& shape, bool lit, bool dotted) {
  for (int r = 0; r < shape.runCount; ++r) {
    const Run& run = shape.runs[static_cast<size_t>(r)];
    for (int x = run.x0; x <= run.x1; ++x) {
      uint32_t color = stripBlack;
      if (lit) {
        color = stripWhite;
      } else if (dotted) {
        // The parity counts from the cell's own edges, so every cell carries the same pattern.
        const bool oddSum = ((x + run.y) & 1) != 0;
        if (oddSum == (shape.dots == Dots::OddSum)) color = stripGrey;
      }
      surface.setPixel(left + x, top + run.y, color);
    }
  }
}

}  // namespace

void paintGlyphStrip(Surface& surface) {
  surface.fillRect(0, 0, stripWidth, stripHeight, stripBlack);
  for (const int top : {unlitRow, plainRow}) {
    const bool dotted = top == unlitRow;
    for (int i = 0; i < wideCellCount; ++i) {
      const uint8_t lit = wideCellSegments[static_cast<size_t>(i)];
      for (size_t s = 0; s < segmentShapes.size(); ++s)
        paintShape(surface, wideCellWidth * i, top, segmentShapes[s], (lit >> s & 1) != 0, dotted);
    }
    for (int j = 0; j < narrowCellCount; ++j)
      paintShape(surface, narrowCellsLeft + narrowCellWidth * j, top, narrowShapes[static_cast<size_t>(j / 2)],
                 j % 2 == 0, dotted);
  }
}

const PicturePtr& glyphStripPicture() {
  static const PicturePtr picture = [] {
    Surface strip(stripWidth, stripHeight, stripBlack);
    paintGlyphStrip(strip);
    return makePicture(std::move(strip));
  }();
  return picture;
}

}  // namespace qv::lcd
