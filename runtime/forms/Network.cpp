#include "runtime/forms/Network.h"

namespace qv {

uint64_t Network::get(const NetworkGet&, Done) { return 0; }
void Network::cancel(uint64_t) {}

Network& network() { return seamOf<Network>().get(); }
Network* setNetwork(Network* role) { return seamOf<Network>().install(role); }

}  // namespace qv
