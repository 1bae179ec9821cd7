#pragma once
// The codes of the display's Effect property: the marquee, still text, four groups of eight
// transitions (entries, exits, wipes, erasers) and the flash.
#include <cstdint>

namespace qv::electronic_display {

inline constexpr int16_t effectMarquee = 0;
inline constexpr int16_t effectStill = 1;
inline constexpr int16_t firstTransition = 2;  // the first entry
inline constexpr int16_t firstExit = 10;
inline constexpr int16_t firstWipe = 18;
inline constexpr int16_t firstEraser = 26;
inline constexpr int16_t lastTransition = 33;  // the last eraser
inline constexpr int16_t effectFlash = 34;

constexpr bool isExit(int16_t code) { return code >= firstExit && code < firstWipe; }
constexpr bool isEraser(int16_t code) { return code >= firstEraser && code <= lastTransition; }
constexpr bool isTransition(int16_t code) { return code >= firstTransition && code <= lastTransition; }

}  // namespace qv::electronic_display
