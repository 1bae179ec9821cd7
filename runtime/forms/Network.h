#pragma once
// The host's network: a bounded GET whose answer comes later from the event loop. The monitor
// installs Qt Network's (runtime/qt_network); where none is installed there is no network and every
// request is refused at once. A role of the monitor's, not of the widget library's interface.
#include <cstdint>
#include <functional>
#include <string>

#include "runtime/pixels/Installed.h"

namespace qv {

struct NetworkGet {
  std::string url;                // http or https
  int timeoutMs = 5000;           // the whole exchange
  std::string contentTypePrefix;  // a reply of another type is refused; empty takes any
};

struct NetworkReply {
  bool ok = false;
  std::string body;   // with ok
  std::string error;  // without: what went wrong, in words for a window
};

class Network {
 public:
  using Done = std::function<void(const NetworkReply&)>;
  virtual ~Network() = default;
  // Starts the request and returns its id; done runs later, once, unless cancelled first. 0: there
  // is no network to ask, and done never runs.
  virtual uint64_t get(const NetworkGet& request, Done done);
  // Stops a request in flight without calling its done; an unknown id is ignored.
  virtual void cancel(uint64_t id);
};

// Installed.h: nullptr puts back the host without a network; returns the one installed before.
Network& network();
Network* setNetwork(Network* role);
using ScopedNetwork = Scoped<Network, setNetwork>;

}  // namespace qv
