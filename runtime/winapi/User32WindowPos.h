#pragma once
// The user32 window-order call the program makes, on the runtime's window handles.
#include <cstdint>

namespace qv {

using HWND = int32_t;

// Insert-after choices of SetWindowPos.
inline constexpr HWND HWND_TOP = 0;
inline constexpr HWND HWND_BOTTOM = 1;
inline constexpr HWND HWND_TOPMOST = -1;
inline constexpr HWND HWND_NOTOPMOST = -2;

// SetWindowPos flags.
inline constexpr uint32_t SWP_NOSIZE = 0x0001;
inline constexpr uint32_t SWP_NOMOVE = 0x0002;
inline constexpr uint32_t SWP_NOZORDER = 0x0004;
inline constexpr uint32_t SWP_NOACTIVATE = 0x0010;
inline constexpr uint32_t SWP_SHOWWINDOW = 0x0040;

// Changes a form's place in the window order. Only what the program asks is carried out: HWND_TOPMOST
// and HWND_NOTOPMOST move the window into and out of the always-on-top band through the host,
// without moving, resizing or activating it; HWND_TOP and HWND_BOTTOM leave the order as it is. The
// position, size and flags are not applied: the window keeps its place and size, and a hidden form is
// not shown, so a window sent to the notification area stays there. Returns nonzero when hWnd names
// a form, 0 otherwise.
int32_t SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int32_t x, int32_t y, int32_t cx, int32_t cy, uint32_t wFlags);

}  // namespace qv
