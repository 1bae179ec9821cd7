#pragma once
// The rows of the Machines window as they are shown: which machines, in which order, and their
// figures as text. Plain values, so the order and the words are checked without a window.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "memory/FleetFigures.h"

namespace qv {

// The machines whose name holds filter (ignoring case; an empty filter holds all), the most loaded
// first; a machine without a load after every one with, those with a problem last; names break ties.
std::vector<size_t> shownOrder(const std::vector<MachineFigures>& machines, std::string_view filter);

// A figure's text in its column, or words where the machine did not give it.
inline constexpr const char* NotGivenText = "not given";
std::string availableText(const MachineFigures& m);
std::string pressureText(const MachineFigures& m);  // "0.3 %"
std::string swapText(const MachineFigures& m);
// The load meter's percent, 0 to 100, rounded; -1 without a load.
int loadPercent(const MachineFigures& m);

}  // namespace qv
