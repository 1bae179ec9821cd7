/*
 * Answers each probe by forwarding to modSysInfo, and keeps the one place that says which probes
 * are in use. Both public functions go through seam(), so what setSystemProbes installs is what
 * later systemProbes() calls work with.
 */
#include "SystemProbes.h"

#include "probes/modSysInfo.h"

namespace qv {

namespace {
class SysInfoProbes : public SystemProbes {
 public:
  std::string GetTotalPhys(VBool kb) override { return modSysInfo::GetTotalPhys(kb); }
  std::string GetAvailPhys(VBool kb) override { return modSysInfo::GetAvailPhys(kb); }
  std::string GetTotalVirtual(VBool kb) override { return modSysInfo::GetTotalVirtual(kb); }
  std::string GetAvailVirtual(VBool kb) override { return modSysInfo::GetAvailVirtual(kb); }
  std::string GetTotalPageFile(VBool kb) override { return modSysInfo::GetTotalPageFile(kb); }
  std::string GetAvailPageFile(VBool kb) override { return modSysInfo::GetAvailPageFile(kb); }
  std::string GetMemoryLoad() override { return modSysInfo::GetMemoryLoad(); }
  std::string GetRegisteredOwner() override { return modSysInfo::GetRegisteredOwner(); }
  std::string GetRegisteredOrganization() override { return modSysInfo::GetRegisteredOrganization(); }
  std::string GetProcessorName() override { return modSysInfo::GetProcessorName(); }
  std::string GetPlatformName() override { return modSysInfo::GetPlatformName(); }
  std::string GetBuildText() override { return modSysInfo::GetBuildText(); }
  std::string GetVersionText() override { return modSysInfo::GetVersionText(); }
};

// Both statics are built on the first call, so the order in which translation units initialise
// does not matter. sysInfo comes first because installed is constructed from it, and so it is also
// destroyed after installed.
Installed<SystemProbes>& seam() {
  static SysInfoProbes sysInfo;
  static Installed<SystemProbes> installed(sysInfo);
  return installed;
}
}  // namespace

SystemProbes& systemProbes() { return seam().get(); }
SystemProbes* setSystemProbes(SystemProbes* probes) { return seam().install(probes); }

}  // namespace qv
