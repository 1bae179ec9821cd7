#pragma once
// The program's command line: it takes no arguments but --help and --version, which print and end
// the program; anything else is refused with status 2, the usual status of a usage error.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace qv {

// The version the build gives the program.
const char* programVersion();

// Handles the arguments after the program's name. Nothing when the monitor is to start; otherwise the
// exit status, with the text already written to out (help, version) or err (a usage error).
std::optional<int> handleCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace qv
