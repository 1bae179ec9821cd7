#pragma once
// The command line of the project's programs, one set of rules for all: --help (-h) and --version
// (-V), each standing alone, print and end the program with status 0; the long flags a program
// names are taken; an operand, where a program takes one, is checked by that program; anything else
// is refused with status 2, the usual status of a usage error, naming the first argument refused.
// The texts go to the streams given, so the caller decides how they reach the terminal.
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

struct CommandLineRules {
  std::string program;             // the name messages begin with ("quorvane")
  std::string usage;               // the help text, printed whole by --help
  std::string version;             // printed after the name by --version
  std::vector<std::string> flags;  // the long options without a value the program takes
  // The one operand the program takes: the reason a value is refused (printed after the program's
  // name), or nothing when it is taken. Empty: the program takes no operand.
  std::function<std::optional<std::string>(const std::string& operand)> checkOperand;
  // The long options that take a value ("--name VALUE" or "--name=VALUE"), each as often as given,
  // with the reason a value is refused (printed after the program's name), or nothing.
  struct ValueOption {
    std::string name;
    std::function<std::optional<std::string>(const std::string& value)> check;
  };
  std::vector<ValueOption> valueOptions = {};
};

struct CommandLine {
  std::optional<int> exitStatus;   // set: the program ends at once with it, its text written
  std::vector<std::string> flags;  // the flags given, in their order
  std::optional<std::string> operand;
  std::vector<std::pair<std::string, std::string>> values = {};  // each value option given, with its value
  bool has(std::string_view flag) const;
  // The values given to one value option, in their order.
  std::vector<std::string> valuesOf(std::string_view option) const;
};

// An argument as a message shows it: printable UTF-8 as it is, a backslash doubled, and every byte
// of a control character (C0, DEL, C1, the marks that turn text direction or break lines) and every
// byte that is not valid UTF-8 as \xNN, so nothing typed reaches the terminal as a command to it.
std::string shownArgument(std::string_view bytes);

// Reads the arguments after the program's name by the rules; every argument a refusal names is shown
// through shownArgument.
CommandLine parseCommandLine(const CommandLineRules& rules, const std::vector<std::string>& args, std::ostream& out,
                             std::ostream& err);

}  // namespace qv
