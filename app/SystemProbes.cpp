#include "SystemProbes.h"

#if __has_include("probes/modSysInfo.h")
#include "probes/modSysInfo.h"
#define QV_HAVE_MODSYSINFO 1
#endif

namespace qv {

namespace {
#ifdef QV_HAVE_MODSYSINFO
class SysInfoProbes : public SystemProbes {
 public:
  std::string GetTotalPhys(VBool kb) override { return qv::GetTotalPhys(kb); }
  std::string GetAvailPhys(VBool kb) override { return qv::GetAvailPhys(kb); }
  std::string GetTotalVirtual(VBool kb) override { return qv::GetTotalVirtual(kb); }
  std::string GetAvailVirtual(VBool kb) override { return qv::GetAvailVirtual(kb); }
  std::string GetTotalPageFile(VBool kb) override { return qv::GetTotalPageFile(kb); }
  std::string GetAvailPageFile(VBool kb) override { return qv::GetAvailPageFile(kb); }
  std::string GetMemoryLoad() override { return qv::GetMemoryLoad(); }
  std::string GetRegisteredOwner() override { return qv::GetRegisteredOwner(); }
  std::string GetRegisteredOrganization() override { return qv::GetRegisteredOrganization(); }
  std::string GetProcessorName() override { return qv::GetProcessorName(); }
  std::string GetPlatformName() override { return qv::GetPlatformName(); }
  std::string GetBuildText() override { return qv::GetBuildText(); }
  std::string GetVersionText() override { return qv::GetVersionText(); }
};
#else
// TODO(probes): replaced by modSysInfo once it is in the tree.
class SysInfoProbes : public SystemProbes {
 public:
  std::string GetTotalPhys(VBool) override { return "0"; }
  std::string GetAvailPhys(VBool) override { return "0"; }
  std::string GetTotalVirtual(VBool) override { return "0"; }
  std::string GetAvailVirtual(VBool) override { return "0"; }
  std::string GetTotalPageFile(VBool) override { return "0"; }
  std::string GetAvailPageFile(VBool) override { return "0"; }
  std::string GetMemoryLoad() override { return "0"; }
  std::string GetRegisteredOwner() override { return {}; }
  std::string GetRegisteredOrganization() override { return {}; }
  std::string GetProcessorName() override { return {}; }
  std::string GetPlatformName() override { return {}; }
  std::string GetBuildText() override { return {}; }
  std::string GetVersionText() override { return {}; }
};
#endif

SysInfoProbes& sysInfo() {
  static SysInfoProbes probes;
  return probes;
}
SystemProbes*& installed() {
  static SystemProbes* probes = nullptr;
  return probes;
}
}  // namespace

SystemProbes& systemProbes() { return installed() ? *installed() : sysInfo(); }
void setSystemProbes(SystemProbes* probes) { installed() = probes; }

}  // namespace qv
