/*
 * Turns the command line into a decision made before any window exists: an empty result lets the
 * monitor start, a number is the status to end with. It writes only to the streams it is given and
 * leaves ending the process to the caller.
 */
#include "CommandLine.h"

namespace qv {

namespace {
constexpr const char* kUsage =
    "Usage: quorvane [--help | --version]\n"
    "Watch physical memory, swap and address space: percent meters, LCD readouts and a graph.\n"
    "\n"
    "  -h, --help     print this help and exit\n"
    "  -V, --version  print the version and exit\n"
    "\n"
    "The monitor takes no other arguments. Its options are set in its window and its\n"
    "context menu, and kept in Quorvane.ini in the user's configuration folder.\n";
}  // namespace

const char* programVersion() { return QV_VERSION; }

std::optional<int> handleCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) return std::nullopt;
  const std::string& first = args.front();
  if (args.size() == 1 && (first == "--help" || first == "-h")) {
    out << kUsage;
    return 0;
  }
  if (args.size() == 1 && (first == "--version" || first == "-V")) {
    out << "quorvane " << programVersion() << '\n';
    return 0;
  }
  // One argument named at a time: the first the program cannot take.
  const bool known = first == "--help" || first == "-h" || first == "--version" || first == "-V";
  // A known option gets this far only with something after it, so args[1] exists. "--help x"
  // reports x as unexpected, while "x --help" reports x as unrecognized.
  const std::string& wrong = known ? args[1] : first;
  err << "quorvane: " << (known ? "unexpected argument '" : "unrecognized argument '") << wrong << "'\n"
      << "Try 'quorvane --help' for more information.\n";
  return 2;
}

}  // namespace qv
