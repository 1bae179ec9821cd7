#pragma once
// The program's command line: it takes no arguments but --help and --version, which print and end
// the program; anything else is refused with status 2, the usual status of a usage error.
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The version the build gives the program.
const char* programVersion();

// An argument as a message shows it: printable UTF-8 as it is, a backslash doubled, and every byte
// of a control character (C0, DEL, C1, the marks that turn text direction or break lines) and every
// byte that is not valid UTF-8 as \xNN, so nothing typed reaches the terminal as a command to it.
std::string shownArgument(std::string_view bytes);

// Handles the arguments after the program's name. Nothing when the monitor is to start; otherwise the
// exit status, with the text already written to out (help, version) or err (a usage error).
std::optional<int> handleCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace qv
