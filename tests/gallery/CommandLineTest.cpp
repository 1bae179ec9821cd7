// The gallery's command line: a page number to open first, --help and --version; anything else is
// refused with status 2, in the monitor's words.
#include <gtest/gtest.h>

#include <sstream>

#include "gallery/GalleryCommandLine.h"

namespace qv::test {
namespace {

struct GalleryCase {
  std::vector<std::string> args;
  std::optional<int> status;
  int page;            // the page opened, from 0, when the gallery starts
  const char* outHas;  // text the standard output must hold, or null for none at all
  const char* errHas;  // likewise for the error output
};

TEST(GalleryCommandLine, TableOfArguments) {
  const GalleryCase cases[] = {
      {{}, std::nullopt, 0, nullptr, nullptr},
      {{"1"}, std::nullopt, 0, nullptr, nullptr},
      {{"3"}, std::nullopt, 2, nullptr, nullptr},
      {{"4"}, std::nullopt, 3, nullptr, nullptr},
      {{"02"}, std::nullopt, 1, nullptr, nullptr},
      {{"--help"}, 0, 0, "Usage: quorvane-gallery [PAGE]", nullptr},
      {{"-h"}, 0, 0, "4 Qt widgets", nullptr},
      {{"--version"}, 0, 0, "quorvane-gallery ", nullptr},
      {{"-V"}, 0, 0, "quorvane-gallery ", nullptr},
      {{"0"}, 2, 0, nullptr, "quorvane-gallery: there is no page 0 (the pages are 1 to 4)"},
      {{"5"}, 2, 0, nullptr, "there is no page 5"},
      {{"99999999999999999999"}, 2, 0, nullptr, "there is no page 99999999999999999999"},
      {{"-1"}, 2, 0, nullptr, "'-1' is not a page number"},
      {{"two"}, 2, 0, nullptr, "'two' is not a page number (the pages are 1 to 4)"},
      {{"2x"}, 2, 0, nullptr, "'2x' is not a page number"},
      {{""}, 2, 0, nullptr, "'' is not a page number"},
      {{"--page=2"}, 2, 0, nullptr, "unrecognized argument '--page=2'"},
      {{"-platform", "offscreen"}, 2, 0, nullptr, "unrecognized argument '-platform'"},
      {{"--new-instance"}, 2, 0, nullptr, "unrecognized argument '--new-instance'"},
      {{"1", "2"}, 2, 0, nullptr, "unexpected argument '2'"},
      {{"2", "--help"}, 2, 0, nullptr, "unexpected argument '--help'"},
      {{"--version", "2"}, 2, 0, nullptr, "unexpected argument '2'"},
  };
  for (const auto& c : cases) {
    std::ostringstream out, err;
    const GalleryStart start = handleGalleryCommandLine(c.args, out, err);
    std::string label = "(none)";
    for (size_t i = 0; i < c.args.size(); ++i) label = (i ? label + " " : "") + "'" + c.args[i] + "'";
    EXPECT_EQ(start.exitStatus, c.status) << label;
    if (!c.status) {
      EXPECT_EQ(start.page, c.page) << label;
    }
    if (c.outHas) EXPECT_NE(out.str().find(c.outHas), std::string::npos) << label << ": " << out.str();
    else EXPECT_EQ(out.str(), "") << label;
    if (c.errHas) {
      EXPECT_NE(err.str().find(c.errHas), std::string::npos) << label << ": " << err.str();
      EXPECT_NE(err.str().find("Try 'quorvane-gallery --help'"), std::string::npos) << label;
    } else {
      EXPECT_EQ(err.str(), "") << label;
    }
  }
}

}  // namespace
}  // namespace qv::test
