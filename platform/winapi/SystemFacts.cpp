/*
 * Holds one process-wide slot for the machine's facts, created on first use with the Linux
 * implementation as its default; reading and replacing both go through it.
 */
#include "SystemFacts.h"

#include "LinuxSystemFacts.h"

namespace qv {
namespace {

Installed<const SystemFacts>& seam() {
  static const LinuxSystemFacts machine;
  static Installed<const SystemFacts> installed(machine);
  return installed;
}

}  // namespace

const SystemFacts& systemFacts() { return seam().get(); }
const SystemFacts* setSystemFacts(const SystemFacts* facts) { return seam().install(facts); }

}  // namespace qv
