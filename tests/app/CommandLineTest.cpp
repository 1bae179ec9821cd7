// The command line: --help and --version print and end the program, anything else is a usage error.
#include <gtest/gtest.h>

#include <sstream>

#include "app/CommandLine.h"

namespace qv::test {
namespace {

struct CommandLineCase {
  std::vector<std::string> args;
  std::optional<int> status;
  const char* outHas;  // text the standard output must hold, or null for none at all
  const char* errHas;  // likewise for the error output
};

TEST(CommandLine, TableOfArguments) {
  const std::string version = std::string("quorvane ") + programVersion() + "\n";
  const CommandLineCase cases[] = {
      {{}, std::nullopt, nullptr, nullptr},
      {{"--help"}, 0, "Usage: quorvane [--help | --version]", nullptr},
      {{"-h"}, 0, "--version", nullptr},
      {{"--version"}, 0, version.c_str(), nullptr},
      {{"-V"}, 0, version.c_str(), nullptr},
      {{"--bogus"}, 2, nullptr, "quorvane: unrecognized argument '--bogus'"},
      {{"-platform", "offscreen"}, 2, nullptr, "unrecognized argument '-platform'"},
      {{"--help", "extra"}, 2, nullptr, "unexpected argument 'extra'"},
      {{"--version", "--help"}, 2, nullptr, "unexpected argument '--help'"},
      {{""}, 2, nullptr, "unrecognized argument ''"},
  };
  for (const auto& c : cases) {
    std::ostringstream out, err;
    const std::optional<int> status = handleCommandLine(c.args, out, err);
    const std::string label = c.args.empty() ? "(none)" : c.args.front();
    EXPECT_EQ(status, c.status) << label;
    if (c.outHas) EXPECT_NE(out.str().find(c.outHas), std::string::npos) << label << ": " << out.str();
    else EXPECT_EQ(out.str(), "") << label;
    if (c.errHas) {
      EXPECT_NE(err.str().find(c.errHas), std::string::npos) << label << ": " << err.str();
      EXPECT_NE(err.str().find("quorvane --help"), std::string::npos) << label;
    } else {
      EXPECT_EQ(err.str(), "") << label;
    }
  }
}

TEST(CommandLine, VersionIsTheBuildsVersion) {
  // major.minor.patch, as the project declares it
  const std::string v = programVersion();
  EXPECT_EQ(std::count(v.begin(), v.end(), '.'), 2) << v;
  EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(v.front()))) << v;
}

}  // namespace
}  // namespace qv::test
