#include "ScriptedHost.h"

#include "runtime/pixels/Colors.h"

namespace qv::test {

HostFixtureGuard::HostFixtureGuard() { resetSystemPalette(); }

}  // namespace qv::test
