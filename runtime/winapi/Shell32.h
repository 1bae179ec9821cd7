#pragma once
// The shell32 notification-area icon, on the host's tray. The icon's mouse messages reach the
// control whose window handle the record names, as a MouseMove whose X is the message number in
// pixels converted to twips, the way the shell's callback message arrives at a picture box.
#include <array>
#include <cstdint>

namespace qv {

inline constexpr int32_t NIM_ADD = 0;
inline constexpr int32_t NIM_MODIFY = 1;
inline constexpr int32_t NIM_DELETE = 2;
inline constexpr uint32_t NIF_MESSAGE = 1;
inline constexpr uint32_t NIF_ICON = 2;
inline constexpr uint32_t NIF_TIP = 4;

// The ANSI record, 88 bytes on the shell's side.
struct NOTIFYICONDATA {
  int32_t cbSize = 0;
  int32_t hWnd = 0;
  int32_t uID = 0;
  int32_t uFlags = 0;
  int32_t uCallbackMessage = 0;
  uint32_t hIcon = 0;             // a picture handle
  std::array<char, 64> szTip{};   // NUL-terminated
};

// NIM_ADD and NIM_MODIFY show the icon (the record's hIcon and szTip), NIM_DELETE removes it.
// Returns non-zero on success; 0 when the desktop has no notification area, the icon handle names
// no picture, or the message is unknown.
int32_t Shell_NotifyIconA(int32_t dwMessage, const NOTIFYICONDATA& lpData);

}  // namespace qv
