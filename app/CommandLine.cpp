#include "CommandLine.h"

#include "remote/MachineAddress.h"

namespace qv {

namespace {
constexpr const char* kUsage =
    "Usage: quorvane [--new-instance] [--machine ADDRESS]...\n"
    "       quorvane --help | --version\n"
    "Watch physical memory, swap and address space: percent meters, LCD readouts and a graph.\n"
    "\n"
    "      --new-instance  start another copy, even when the monitor runs already\n"
    "      --machine ADDRESS\n"
    "                      watch another machine through its node exporter, in a window of its\n"
    "                      own: host, host:port (9100 unless given) or http(s)://host:port/metrics\n"
    "  -h, --help          print this help and exit\n"
    "  -V, --version       print the version and exit\n"
    "\n"
    "Started while it runs already, the monitor asks the running copy over the session bus to\n"
    "bring its window back (also from the notification area), and ends.\n"
    "An address never carries a user name or password: every user can read the command line.\n"
    "The monitor takes no other arguments. Its options are set in its window and its\n"
    "context menu, and kept in Quorvane.ini in the user's configuration folder.\n";
}  // namespace

const char* programVersion() { return QV_VERSION; }

CommandLine handleCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CommandLineRules rules{"quorvane", kUsage, programVersion(), {NewInstanceFlag}, {}, {}};
  rules.valueOptions.push_back({MachineOption, [](const std::string& value) -> std::optional<std::string> {
                                  const MachineAddress address = machineAddress(value);
                                  if (address.ok()) return std::nullopt;
                                  return std::string(MachineOption) + ": " + address.error;
                                }});
  return parseCommandLine(rules, args, out, err);
}

}  // namespace qv
