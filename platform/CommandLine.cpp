#include "CommandLine.h"

#include <algorithm>

namespace qv {

namespace {
bool isHelp(const std::string& arg) { return arg == "--help" || arg == "-h"; }
bool isVersion(const std::string& arg) { return arg == "--version" || arg == "-V"; }

// An option begins with a dash and a letter or a second dash; "-1" is a (negative) operand.
bool isOption(const std::string& arg) {
  return arg.size() >= 2 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9');
}

CommandLine refuse(const CommandLineRules& rules, std::ostream& err, const std::string& reason) {
  err << rules.program << ": " << reason << '\n'
      << "Try '" << rules.program << " --help' for more information.\n";
  return {2, {}, {}};
}
}  // namespace

bool CommandLine::has(std::string_view flag) const {
  return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

CommandLine parseCommandLine(const CommandLineRules& rules, const std::vector<std::string>& args, std::ostream& out,
                             std::ostream& err) {
  if (args.size() == 1 && isHelp(args[0])) {
    out << rules.usage;
    return {0, {}, {}};
  }
  if (args.size() == 1 && isVersion(args[0])) {
    out << rules.program << ' ' << rules.version << '\n';
    return {0, {}, {}};
  }
  CommandLine line;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Help and version stand alone: whatever comes with them is what the program cannot take.
    if (isHelp(arg) || isVersion(arg)) return refuse(rules, err, "unexpected argument '" + args[i == 0 ? 1 : i] + "'");
    if (isOption(arg)) {
      if (std::find(rules.flags.begin(), rules.flags.end(), arg) == rules.flags.end())
        return refuse(rules, err, "unrecognized argument '" + arg + "'");
      line.flags.push_back(arg);
      continue;
    }
    if (!rules.checkOperand) return refuse(rules, err, "unrecognized argument '" + arg + "'");
    if (line.operand) return refuse(rules, err, "unexpected argument '" + arg + "'");
    if (std::optional<std::string> reason = rules.checkOperand(arg)) return refuse(rules, err, *reason);
    line.operand = arg;
  }
  return line;
}

}  // namespace qv
