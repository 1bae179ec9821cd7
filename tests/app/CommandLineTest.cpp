// The command line: --help and --version print and end the program, --new-instance starts it beside
// a running copy, anything else is a usage error.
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
  bool newInstance = false;
};

TEST(CommandLine, TableOfArguments) {
  const std::string version = std::string("quorvane ") + programVersion() + "\n";
  const CommandLineCase cases[] = {
      {{}, std::nullopt, nullptr, nullptr},
      {{"--new-instance"}, std::nullopt, nullptr, nullptr, true},
      {{"--new-instance", "--new-instance"}, std::nullopt, nullptr, nullptr, true},
      {{"--help"}, 0, "Usage: quorvane [--new-instance]", nullptr},
      {{"-h"}, 0, "--new-instance", nullptr},
      {{"--version"}, 0, version.c_str(), nullptr},
      {{"-V"}, 0, version.c_str(), nullptr},
      {{"--bogus"}, 2, nullptr, "quorvane: unrecognized argument '--bogus'"},
      {{"-platform", "offscreen"}, 2, nullptr, "unrecognized argument '-platform'"},
      {{"--new-instance", "2"}, 2, nullptr, "unrecognized argument '2'"},
      {{"--new"}, 2, nullptr, "unrecognized argument '--new'"},
      {{"--help", "extra"}, 2, nullptr, "unexpected argument 'extra'"},
      {{"--version", "--help"}, 2, nullptr, "unexpected argument '--help'"},
      {{"--new-instance", "--help"}, 2, nullptr, "unexpected argument '--help'"},
      {{""}, 2, nullptr, "unrecognized argument ''"},
  };
  for (const auto& c : cases) {
    std::ostringstream out, err;
    const CommandLine line = handleCommandLine(c.args, out, err);
    std::string label = "(none)";
    for (size_t i = 0; i < c.args.size(); ++i) label = (i ? label + " " : "") + "'" + c.args[i] + "'";
    EXPECT_EQ(line.exitStatus, c.status) << label;
    EXPECT_EQ(line.has(NewInstanceFlag), c.newInstance) << label;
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

TEST(CommandLine, MachinesToWatch) {
  struct Case {
    std::vector<std::string> args;
    std::optional<int> status;
    std::vector<std::string> machines;
    const char* errHas;
  } cases[] = {
      {{"--machine", "far"}, std::nullopt, {"far"}, nullptr},
      {{"--machine=far:9200", "--new-instance", "--machine", "https://b/metrics"}, std::nullopt,
       {"far:9200", "https://b/metrics"}, nullptr},
      {{"--machine"}, 2, {}, "quorvane: option '--machine' needs a value"},
      {{"--machine", "http://monitor:s3cret@far/metrics"}, 2, {}, "quorvane: --machine: the address carries a user name or password"},
      {{"--machine=ftp://far"}, 2, {}, "quorvane: --machine: only http and https addresses can be watched"},
      {{"--machine", "far", "extra"}, 2, {}, "unrecognized argument 'extra'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    std::ostringstream out, err;
    const CommandLine line = handleCommandLine(c.args, out, err);
    EXPECT_EQ(line.exitStatus, c.status);
    EXPECT_EQ(line.valuesOf(MachineOption), c.machines);
    if (c.errHas) {
      EXPECT_NE(err.str().find(c.errHas), std::string::npos) << err.str();
    } else {
      EXPECT_EQ(err.str(), "");
    }
    // A refusal never repeats the secret it refused.
    EXPECT_EQ(err.str().find("s3cret"), std::string::npos);
  }
}

TEST(CommandLine, ARefusedArgumentIsShownEscaped) {
  struct Case {
    std::string argument;
    const char* shown;
  } cases[] = {
      {"--plain", "--plain"},
      {"Grüße, €, µ, 日本, 😀", "Grüße, €, µ, 日本, 😀"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"\x1b]0;owned\x07\x1b[2J", "\\x1B]0;owned\\x07\\x1B[2J"},  // a title change and a clear
      {"line\nbreak\r\tand\x7f", "line\\x0Abreak\\x0D\\x09and\\x7F"},
      {"\xc2\x9b" "31m", "\\xC2\\x9B31m"},                                  // C1 control sequence introducer
      {"safe\xe2\x80\xae" "txt.exe", "safe\\xE2\\x80\\xAEtxt.exe"},           // right-to-left override
      {"\xff\xfe", "\\xFF\\xFE"},                                           // not UTF-8 at all
      {"\xc3", "\\xC3"},                                                   // cut short
      {"\xc3(", "\\xC3("},                                                 // a lead without its follower
      {"\xc0\xaf", "\\xC0\\xAF"},                                           // an overlong "/"
      {"\xed\xa0\x80", "\\xED\\xA0\\x80"},                                   // a surrogate
      {"\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},                           // past U+10FFFF
      {"back\\slash", "back\\\\slash"},                                       // so \xNN above is never ambiguous
  };
  for (const auto& c : cases) EXPECT_EQ(shownArgument(c.argument), c.shown) << c.shown;

  std::ostringstream out, err;
  EXPECT_EQ(handleCommandLine({"--help", "\x1b[31mred"}, out, err).exitStatus, 2);
  EXPECT_NE(err.str().find("unexpected argument '\\x1B[31mred'"), std::string::npos) << err.str();
  EXPECT_EQ(err.str().find('\x1b'), std::string::npos) << "the raw byte went out";
}

TEST(CommandLine, VersionIsTheBuildsVersion) {
  // major.minor.patch, as the project declares it
  const std::string v = programVersion();
  EXPECT_EQ(std::count(v.begin(), v.end(), '.'), 2) << v;
  EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(v.front()))) << v;
}

}  // namespace
}  // namespace qv::test
