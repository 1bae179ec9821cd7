#include "runtime/linux/SystemFacts.h"

#include <unistd.h>

#include "runtime/linux/LinuxSystemFacts.h"

namespace qv {
namespace {

Installed<const SystemFacts>& seam() {
  static const LinuxSystemFacts machine;
  static Installed<const SystemFacts> installed(machine);
  return installed;
}

}  // namespace

uint32_t SystemFacts::pageSize() const {
  const long page = ::sysconf(_SC_PAGESIZE);
  return page > 0 ? static_cast<uint32_t>(page) : 4096;
}

const SystemFacts& systemFacts() { return seam().get(); }
const SystemFacts* setSystemFacts(const SystemFacts* facts) { return seam().install(facts); }

}  // namespace qv
