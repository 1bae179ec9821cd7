#include "CommandLine.h"

namespace qv {

namespace {
constexpr const char* kUsage =
    "Usage: quorvane [--new-instance]\n"
    "       quorvane --help | --version\n"
    "Watch physical memory, swap and address space: percent meters, LCD readouts and a graph.\n"
    "\n"
    "      --new-instance  start another copy, even when the monitor runs already\n"
    "  -h, --help          print this help and exit\n"
    "  -V, --version       print the version and exit\n"
    "\n"
    "Started while it runs already, the monitor asks the running copy over the session bus to\n"
    "bring its window back (also from the notification area), and ends.\n"
    "The monitor takes no other arguments. Its options are set in its window and its\n"
    "context menu, and kept in Quorvane.ini in the user's configuration folder.\n";
}  // namespace

const char* programVersion() { return QV_VERSION; }

CommandLine handleCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return parseCommandLine({"quorvane", kUsage, programVersion(), {NewInstanceFlag}, {}}, args, out, err);
}

}  // namespace qv
