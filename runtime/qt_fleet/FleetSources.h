#pragma once
// Where the monitor reads its fleet from, as the settings say it, and the source that reads it. The
// header is plain C++: the monitor's window asks for a source without seeing the network behind it.
#include <memory>
#include <string>
#include <vector>

#include "memory/FleetFigures.h"
#include "runtime/forms/Network.h"

namespace qv {

struct FleetSettings {
  std::string server;                  // a query server's address ("http://host:9090"); empty: none
  std::string job = "node";            // whose targets are the fleet
  std::vector<std::string> exporters;  // without a server: exporters' addresses, one request each
  enum class Auth { None, Basic, Bearer };
  Auth auth = Auth::None;              // what a request carries
  std::string user;                    // for basic auth
  std::string secretFile;              // the password or token in a file only the user may read;
                                       // empty: the desktop's Secret Service under secretKey()
  int timeoutMs = 5000;                // a request's whole exchange
  bool operator==(const FleetSettings&) const = default;
};

// The Secret Service entry that holds the fleet's password or token.
std::string fleetSecretKey(const FleetSettings& settings);

struct FleetMade {
  std::unique_ptr<FleetSource> source;  // null when the settings are refused
  std::string error;                    // why, in words
};

// A query server's source when a server is named, else the exporters' list. Refuses an address
// that is no http(s) address or carries a user name or password (the settings file is no place for
// a secret), and settings with neither a server nor an exporter.
FleetMade makeFleetSource(const FleetSettings& settings);

// The network a watched machine is asked through: one that sends the fleet's credentials with each
// request (read from the same secret store), or null when the settings ask for none and the host's
// own network serves.
std::unique_ptr<Network> makeMachineNetwork(const FleetSettings& settings);

}  // namespace qv
