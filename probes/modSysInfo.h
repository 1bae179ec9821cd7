#pragma once
// The system probes: the machine's memory figures and the lines that identify it, each as text.
// Every call asks the system afresh; nothing is kept between calls.
#include <string>

#include "runtime/forms/Numbers.h"

namespace qv::modSysInfo {

// Memory figures. rbKilobytes false: the bytes as a plain decimal number ("16777216");
// true: whole kilobytes grouped by threes with the user's thousands separator ("16,384"), and the
// empty text below one kilobyte.
std::string GetTotalPhys(const VBool& rbKilobytes);
std::string GetAvailPhys(const VBool& rbKilobytes);
std::string GetTotalVirtual(const VBool& rbKilobytes);
std::string GetAvailVirtual(const VBool& rbKilobytes);
std::string GetTotalPageFile(const VBool& rbKilobytes);
std::string GetAvailPageFile(const VBool& rbKilobytes);
// The share of memory in use in percent, as a plain decimal number ("0" at none).
std::string GetMemoryLoad();

// Identification lines.
std::string GetRegisteredOwner();         // or "Not on network..."
std::string GetRegisteredOrganization();  // or "Not listed..."
std::string GetProcessorName();           // "2  Pentium  Processor"
std::string GetPlatformName();            // "Microsoft Windows 95", "Linux", ...; empty when unknown
std::string GetBuildText();               // "Build:  950"; empty when the version is unknown
std::string GetVersionText();             // "Version:  4.00"; empty when the version is unknown

// The kilobyte form of a byte figure, with the given thousands separator.
std::string formatKilobytes(int64_t bytes, const std::string& separator);

}  // namespace qv::modSysInfo
