#pragma once
// Registry helpers of the system probes.
#include <string>

#include "runtime/forms/Numbers.h"
#include "runtime/winapi/Advapi32.h"

namespace qv::modApi {

// Reads a REG_SZ value of an open key into rsText; true when it was read. rsText is written only on
// success.
VBool ReadRegString(HKEY hKey, std::string sValueName, std::string& rsText);

// Closes a key; true when the system reports success.
VBool CloseRegKey(HKEY hKey);

// The text up to, not including, its first NUL; the whole text when it has none.
std::string TrimAtNull(const std::string& sText);

}  // namespace qv::modApi
