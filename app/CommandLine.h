#pragma once
// The monitor's command line: --help and --version print and end the program, --new-instance starts
// another copy beside a running one, --machine ADDRESS (as often as wanted) watches another machine;
// anything else is refused with status 2, the usual status of a usage error.
#include <ostream>
#include <string>
#include <vector>

#include "runtime/forms/CommandLine.h"

namespace qv {

// Starts the monitor even while another instance runs, instead of bringing that one's window back.
inline constexpr const char* NewInstanceFlag = "--new-instance";
// Opens a window watching another machine's node exporter, in the running copy when there is one.
inline constexpr const char* MachineOption = "--machine";

// The version the build gives the program.
const char* programVersion();

// Reads the arguments after the program's name. An exit status when the program is to end at once,
// with the text already written to out (help, version) or err (a usage error); otherwise the flags
// the monitor starts with.
CommandLine handleCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace qv
