#include "modTopmost.h"

#include "runtime/forms/Form.h"
#include "runtime/winapi/User32WindowPos.h"

namespace qv {

void SetTopmost(Form& frm, VBool TopFlag) {
  HWND insertAfter = HWND_TOP;
  if (TopFlag == vbTrue) insertAfter = HWND_TOPMOST;
  else if (TopFlag == vbFalse) insertAfter = HWND_NOTOPMOST;
  // SWP_NOMOVE and SWP_NOSIZE make the four zeros below ignored; SWP_SHOWWINDOW also shows a
  // hidden form.
  constexpr uint32_t flags = SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_SHOWWINDOW;  // 0x53
  SetWindowPos(frm.hWnd(), insertAfter, 0, 0, 0, 0, flags);
}

}  // namespace qv
