#pragma once
// Whether a D-Bus daemon answers at an address, asked without Qt: Qt connects every bus on one
// thread of its own and waits there for the daemon's answers, so one hung daemon would stall every
// bus of the program. The probe opens the daemon's socket and starts the authentication; a daemon
// that answers it is alive.
#include <string>

namespace qv {

enum class BusAnswer {
  Answers,  // it answered in time
  Silent,   // it took the connection but said nothing in time (stopped, or hung)
  Absent,   // nothing listens there
  Unknown,  // an address the probe cannot reach by itself (not a Unix socket): Qt may try it
};

// The first address of a D-Bus address list ("unix:path=/run/dbus/system_bus_socket",
// "unix:abstract=/tmp/dbus-x,guid=..."), waiting at most timeoutMs for the answer.
BusAnswer probeBus(const std::string& address, int timeoutMs);

}  // namespace qv
