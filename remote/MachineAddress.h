#pragma once
// The address of a machine to watch, as a user types it: "host", "host:port" (the node exporter's
// port 9100 by default) or a whole http(s)://…/metrics address.
#include <string>
#include <string_view>

namespace qv {

struct MachineAddress {
  std::string url;    // what is fetched; empty when the text is refused
  std::string name;   // "host:port", for a window's title and the settings' list
  std::string error;  // why the text is refused, in words
  bool ok() const { return error.empty(); }
};

inline constexpr int NodeExporterPort = 9100;

// Refuses text that is not such an address, and any address with a user name or password in it:
// the command line and the settings file are no place for a secret.
MachineAddress machineAddress(std::string_view text);

}  // namespace qv
