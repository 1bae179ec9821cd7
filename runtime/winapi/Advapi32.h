#pragma once
// The advapi32 registry calls the program makes: a read-only view of one key,
// HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion, whose values come from the Linux
// facts: "RegisteredOwner" is the user's full name from the password database (the login name when
// that is empty), "RegisteredOrganization" the ORGANIZATION environment variable when set. Both are
// REG_SZ, their data ending in a NUL. Every other key fails to open.
#include <cstdint>

namespace qv {

using HKEY = uint32_t;

inline constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000;
inline constexpr HKEY HKEY_CURRENT_USER = 0x80000001;
inline constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002;
inline constexpr HKEY HKEY_USERS = 0x80000003;

inline constexpr int32_t ERROR_SUCCESS = 0;
inline constexpr int32_t ERROR_FILE_NOT_FOUND = 2;
inline constexpr int32_t ERROR_ACCESS_DENIED = 5;
inline constexpr int32_t ERROR_INVALID_HANDLE = 6;
inline constexpr int32_t ERROR_INVALID_PARAMETER = 87;
inline constexpr int32_t ERROR_MORE_DATA = 234;

inline constexpr uint32_t KEY_QUERY_VALUE = 0x0001;
inline constexpr uint32_t KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr uint32_t KEY_NOTIFY = 0x0010;
inline constexpr uint32_t READ_CONTROL = 0x00020000;
inline constexpr uint32_t KEY_READ = READ_CONTROL | KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS | KEY_NOTIFY;

inline constexpr uint32_t REG_NONE = 0;
inline constexpr uint32_t REG_SZ = 1;
inline constexpr uint32_t REG_BINARY = 3;
inline constexpr uint32_t REG_DWORD = 4;

// Opens the one known key below HKEY_LOCAL_MACHINE (names compare without regard to case).
// Any other key gives ERROR_FILE_NOT_FOUND, a request for more than read access ERROR_ACCESS_DENIED.
int32_t RegOpenKeyExA(HKEY key, const char* subKey, uint32_t options, uint32_t samDesired, HKEY* result);

// Reads a value of an open key. With data null only the type and the size in bytes are reported;
// with a buffer smaller than the data, *cbData gets the size needed and the result is ERROR_MORE_DATA.
int32_t RegQueryValueExA(HKEY key, const char* valueName, uint32_t* reserved, uint32_t* type, uint8_t* data,
                         uint32_t* cbData);

// Closes a key opened by RegOpenKeyExA; ERROR_INVALID_HANDLE for a handle that is not open.
int32_t RegCloseKey(HKEY key);

}  // namespace qv
