#include "runtime/pixels/Contrast.h"

#include <algorithm>
#include <cmath>

#include "runtime/pixels/Colors.h"

namespace qv {

namespace {

double channel(uint32_t rgb, int shift) { return static_cast<double>((rgb >> shift) & 0xFFu) / 255.0; }

// An sRGB channel value (0 to 1) as linear light.
double linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

struct Hsl {
  double h, s, l;  // hue 0 to 6 (sixths of the circle), saturation and lightness 0 to 1
};

Hsl toHsl(uint32_t rgb) {
  const double r = channel(rgb, 0), g = channel(rgb, 8), b = channel(rgb, 16);
  const double hi = std::max({r, g, b}), lo = std::min({r, g, b}), d = hi - lo;
  Hsl c{0, 0, (hi + lo) / 2};
  if (d == 0) return c;
  c.s = d / (1 - std::abs(2 * c.l - 1));
  if (hi == r)
    c.h = std::fmod((g - b) / d + 6, 6);
  else if (hi == g)
    c.h = (b - r) / d + 2;
  else
    c.h = (r - g) / d + 4;
  return c;
}

uint32_t toRgb(const Hsl& c) {
  const double chroma = (1 - std::abs(2 * c.l - 1)) * c.s;
  const double x = chroma * (1 - std::abs(std::fmod(c.h, 2) - 1));
  const double m = c.l - chroma / 2;
  double r = 0, g = 0, b = 0;
  switch (static_cast<int>(c.h)) {
    case 0: r = chroma, g = x; break;
    case 1: r = x, g = chroma; break;
    case 2: g = chroma, b = x; break;
    case 3: g = x, b = chroma; break;
    case 4: r = x, b = chroma; break;
    default: r = chroma, b = x; break;
  }
  auto byte = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  return rgb(byte(r + m), byte(g + m), byte(b + m));
}

}  // namespace

double relativeLuminance(uint32_t rgb) {
  return 0.2126 * linear(channel(rgb, 0)) + 0.7152 * linear(channel(rgb, 8)) + 0.0722 * linear(channel(rgb, 16));
}

double contrastRatio(uint32_t a, uint32_t b) {
  const double la = relativeLuminance(a), lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

uint32_t readableOn(uint32_t text, uint32_t face, double least) {
  text &= 0x00FFFFFFu;
  if (contrastRatio(text, face) >= least) return text;
  const Hsl base = toHsl(text);
  // Outward from the text's own lightness in steps finer than one level of a channel, both ways at
  // once, so the first colour that reaches the contrast is the nearest. The ends are black and white.
  constexpr int kSteps = 1024;
  for (int k = 1; k <= kSteps; ++k) {
    const double step = static_cast<double>(k) / kSteps;
    for (double l : {base.l + step, base.l - step}) {
      if (l < 0 || l > 1) continue;
      const uint32_t candidate = toRgb({base.h, base.s, l});
      if (contrastRatio(candidate, face) >= least) return candidate;
    }
  }
  return contrastRatio(0, face) >= contrastRatio(0xFFFFFF, face) ? 0u : 0xFFFFFFu;
}

}  // namespace qv
