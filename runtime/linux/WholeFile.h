#pragma once
// Reads a file whole, to its end rather than by its reported size (files under /proc report 0).
#include <optional>
#include <string>

namespace qv {

// The file's bytes, or nothing when it cannot be opened or read; error then holds errno.
std::optional<std::string> readWholeFile(const std::string& path, int* error = nullptr);

}  // namespace qv
