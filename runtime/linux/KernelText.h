#pragma once
// Small pieces for reading the kernel's text files: whole numbers that saturate rather than wrap,
// lines one at a time, and the "name value" lines of vmstat, memory.stat and memory.events. Views into
// the text read; only a decoded path is a string of its own.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// The digits at the start of text as a number, the largest 64-bit value when too large; empty
// without a digit. text is moved past the digits.
std::optional<uint64_t> takeUnsigned(std::string_view& text);

// The whole text as one number, blanks and a last newline around it allowed; empty otherwise.
std::optional<uint64_t> wholeNumber(std::string_view text);

// Moves text past spaces and tabs.
void skipBlanks(std::string_view& text);

// The next line of text without its newline, text moved past it; false at the end.
bool nextLine(std::string_view& text, std::string_view& line);

// The value of the first "name value" line of text (the name alone, one blank, a whole number);
// empty when there is no such line or its value is not a number.
std::optional<uint64_t> keyedValue(std::string_view text, std::string_view name);

// A path as /proc/swaps and mountinfo write it, with \040 for a blank (and \011, \012, \134) undone.
std::string unescapedPath(std::string_view path);

// Adds without wrapping: the largest 64-bit value where the sum does not fit.
uint64_t saturatingAdd(uint64_t a, uint64_t b);
// Multiplies without wrapping.
uint64_t saturatingMultiply(uint64_t a, uint64_t b);

}  // namespace qv
