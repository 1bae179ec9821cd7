#include "SystemFacts.h"

#include "LinuxSystemFacts.h"

namespace qv {
namespace {

std::shared_ptr<const SystemFacts>& installedFacts() {
  static std::shared_ptr<const SystemFacts> facts;
  return facts;
}

}  // namespace

const SystemFacts& systemFacts() {
  static const LinuxSystemFacts machine;
  const auto& installed = installedFacts();
  return installed ? *installed : machine;
}

std::shared_ptr<const SystemFacts> setSystemFacts(std::shared_ptr<const SystemFacts> facts) {
  auto previous = std::move(installedFacts());
  installedFacts() = std::move(facts);
  return previous;
}

}  // namespace qv
