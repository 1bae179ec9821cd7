#include "GalleryCommandLine.h"

#include <algorithm>

#include "runtime/forms/CommandLine.h"

namespace qv {

namespace {
constexpr const char* kUsage =
    "Usage: quorvane-gallery [PAGE]\n"
    "       quorvane-gallery --help | --version\n"
    "Show every feature of the Quorvane display widgets, a page for each widget family.\n"
    "\n"
    "  PAGE           the page to open first, 1 to 4 (1 unless given):\n"
    "                 1 LCD readout, 2 3D effects, 3 electronic display, 4 Qt widgets\n"
    "  -h, --help     print this help and exit\n"
    "  -V, --version  print the version and exit\n"
    "\n"
    "QUORVANE_LOOK=desktop starts the gallery in the desktop look, QUORVANE_LOOK=classic\n"
    "in the classic one; the switch at the top of the window changes it while it runs.\n";

std::optional<std::string> checkPage(const std::string& operand) {
  const std::string range = "1 to " + std::to_string(GalleryPages);
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  const bool digits = !operand.empty() && std::all_of(operand.begin(), operand.end(), digit);
  if (!digits) return "'" + shownArgument(operand) + "' is not a page number (the pages are " + range + ")";
  // Leading zeros are the number's own ("02"); a number too long to read is no page either.
  const std::string number = operand.substr(std::min(operand.find_first_not_of('0'), operand.size()));
  const int page = !number.empty() && number.size() <= 6 ? std::stoi(number) : 0;
  if (page < 1 || page > GalleryPages) return "there is no page " + shownArgument(operand) + " (the pages are " + range + ")";
  return std::nullopt;
}
}  // namespace

GalleryStart handleGalleryCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const CommandLine line = parseCommandLine({"quorvane-gallery", kUsage, QV_VERSION, {}, checkPage}, args, out, err);
  if (line.exitStatus) return {line.exitStatus, 0};
  return {std::nullopt, line.operand ? std::stoi(*line.operand) - 1 : 0};  // checked above
}

}  // namespace qv
