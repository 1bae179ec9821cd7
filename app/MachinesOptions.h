#pragma once
// Where the Machines window reads its fleet from, kept in the monitor's own section of the settings
// file and read each time the window opens, so an edited file is taken without a restart:
//
//   MachinesServer=http://prometheus:9090   a query server; without one, MachinesExporters
//   MachinesJob=node                         whose targets are the fleet
//   MachinesExporters=host1, host2:9100      exporters' addresses, by commas or blanks
//   MachinesAuth=basic | bearer              what every request carries, a watched machine's
//                                            too (none by default)
//   MachinesUser=alice                       for basic auth
//   MachinesSecretFile=~/.config/fleet.token the password or token in a file only its owner may
//                                            read; without one, the desktop's Secret Service
//   MachinesRefresh=5                        seconds between refreshes, 1 to 3600
//
// No secret is ever read from or written to this file.
#include "runtime/qt_fleet/FleetSources.h"

namespace qv {

class ProfileStore;

struct MachinesOptions {
  FleetSettings fleet;
  int refreshSeconds = 5;
  bool operator==(const MachinesOptions&) const = default;
};

MachinesOptions loadMachinesOptions(ProfileStore& store);

}  // namespace qv
