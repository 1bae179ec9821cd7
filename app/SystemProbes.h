#pragma once
// The system probes as Main sees them: the seven memory figures and the six identification lines,
// each as text. The program uses modSysInfo; tests install fixed figures and count the calls.
#include <string>

#include "platform/Installed.h"
#include "platform/Numbers.h"

namespace qv {

class SystemProbes {
 public:
  virtual ~SystemProbes() = default;
  virtual std::string GetTotalPhys(VBool rbKilobytes) = 0;
  virtual std::string GetAvailPhys(VBool rbKilobytes) = 0;
  virtual std::string GetTotalVirtual(VBool rbKilobytes) = 0;
  virtual std::string GetAvailVirtual(VBool rbKilobytes) = 0;
  virtual std::string GetTotalPageFile(VBool rbKilobytes) = 0;
  virtual std::string GetAvailPageFile(VBool rbKilobytes) = 0;
  virtual std::string GetMemoryLoad() = 0;
  virtual std::string GetRegisteredOwner() = 0;
  virtual std::string GetRegisteredOrganization() = 0;
  virtual std::string GetProcessorName() = 0;
  virtual std::string GetPlatformName() = 0;
  virtual std::string GetBuildText() = 0;
  virtual std::string GetVersionText() = 0;
};

// The probes in use: modSysInfo unless a test installed others (Installed.h).
SystemProbes& systemProbes();
SystemProbes* setSystemProbes(SystemProbes* probes);
using ScopedSystemProbes = Scoped<SystemProbes, setSystemProbes>;

}  // namespace qv
