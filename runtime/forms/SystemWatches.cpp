#include "runtime/forms/SystemWatches.h"

namespace qv {

bool SystemWatches::watchReadable(int, std::function<void()>) { return false; }
void SystemWatches::unwatch(int) {}
void SystemWatches::watchOomdKills(std::function<void(const std::string&, const std::string&)>) {}

SystemWatches& systemWatches() { return seamOf<SystemWatches>().get(); }
SystemWatches* setSystemWatches(SystemWatches* role) { return seamOf<SystemWatches>().install(role); }

}  // namespace qv
