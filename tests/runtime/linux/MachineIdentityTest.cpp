// The machine's identity on fixture trees: the processor's model and count, the kernel release,
// PRETTY_NAME from etc/ or usr/lib/, and what is left empty where they are missing or garbled.
#include <gtest/gtest.h>

#include "FixtureTrees.h"
#include "runtime/linux/MachineIdentityReader.h"

namespace qv {
namespace {

using namespace qv::test;
using std::nullopt;

TEST(MachineIdentity, ReadsEachFigureOfTheTree) {
  struct Case {
    const char* tree;
    MachineIdentity expected;
  } cases[] = {
      // The machine tree is this machine's own files: two processors of its cpuinfo.
      {"machine", {"AMD EPYC", 2, "6.1.0-28-cloud-amd64", "Debian GNU/Linux 12 (bookworm)"}},
      // os-release only where the vendor puts it, with escaped quotes inside.
      {"desktop", {"Example Processor 9000 @ 3.00GHz", 4, "6.1.0-18-amd64", "Example \"Edge\" Linux 12"}},
      // Empty cpuinfo and release, an unterminated quote.
      {"garbled", {nullopt, nullopt, nullopt, nullopt}},
      {"missing", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tree);
    const auto roots = rootsOf(c.tree);
    EXPECT_EQ(readMachineIdentity(roots.proc, roots.files), c.expected);
  }
}

TEST(MachineIdentity, UndoesTheQuotesOfPrettyName) {
  struct Case {
    const char* text;
    std::optional<std::string> name;
  } cases[] = {
      {"PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n", "Debian GNU/Linux 12 (bookworm)"},
      {"PRETTY_NAME='Single \\ quoted'\n", "Single \\ quoted"},
      {"PRETTY_NAME=Bare\n", "Bare"},
      {"NAME=x\nPRETTY_NAME=\"a \\\\ b \\$c\"\r\n", "a \\ b $c"},
      {"PRETTY_NAME=\"\"\n", nullopt},
      {"PRETTY_NAME=\"open\n", nullopt},
      {"#PRETTY_NAME=\"no\"\n", nullopt},
      {"", nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(prettyNameOf(c.text), c.name);
  }
}

}  // namespace
}  // namespace qv
