#pragma once
// The user32 messages the program sends to its own controls.
#include <cstdint>

namespace qv {

// Makes an edit control read-only (wParam non-zero) or editable again (wParam 0).
inline constexpr uint32_t EM_SETREADONLY = 0x00CF;

// Sends a message to the control or form behind hWnd. Returns non-zero when the message was handled;
// a handle that names no window, or a message this window does not know, gives 0.
int32_t SendMessageA(int32_t hWnd, uint32_t wMsg, int32_t wParam, int32_t lParam);

}  // namespace qv
