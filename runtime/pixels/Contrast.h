#pragma once
// How far apart two colours are for reading, measured as the web's accessibility guidelines measure
// it (relative luminance and contrast ratio), and the colour a text takes to keep a least contrast on
// a face: its own hue and saturation, at the lightness nearest its own that reaches the contrast.
#include <cstdint>

namespace qv {

// The least contrast of body text against its face.
inline constexpr double kReadableContrast = 4.5;

// Relative luminance of an RGB colour (0x00BBGGRR): 0 for black to 1 for white.
double relativeLuminance(uint32_t rgb);
// (lighter + 0.05) / (darker + 0.05) of the two luminances: 1 (the same) to 21 (black on white).
double contrastRatio(uint32_t a, uint32_t b);
// text itself when its contrast with face reaches least; else the colour of text's hue and saturation
// whose lightness lies nearest text's and reaches it, lighter or darker. Black or white reaches 4.5
// against any face, so for a least up to that there is always one.
uint32_t readableOn(uint32_t text, uint32_t face, double least = kReadableContrast);

}  // namespace qv
