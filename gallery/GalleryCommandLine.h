#pragma once
// The gallery's command line: an optional page number to open first, --help and --version; anything
// else is refused with status 2, as the monitor refuses it.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace qv {

// The gallery's pages, in their order: LCD readout, 3D effects, electronic display, Qt widgets.
inline constexpr int GalleryPages = 4;

struct GalleryStart {
  std::optional<int> exitStatus;  // set: the gallery ends at once with it, its text written
  int page = 0;                   // the page to open, counted from 0
};

// Reads the arguments after the program's name; help and version go to out, a refusal to err.
GalleryStart handleGalleryCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace qv
