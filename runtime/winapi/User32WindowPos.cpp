#include "runtime/winapi/User32WindowPos.h"

#include "runtime/forms/Control.h"
#include "runtime/forms/Form.h"
#include "runtime/forms/Desktop.h"

namespace qv {

int32_t SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int32_t x, int32_t y, int32_t cx, int32_t cy, uint32_t wFlags) {
  (void)x;
  (void)y;
  (void)cx;
  (void)cy;
  (void)wFlags;
  auto* form = dynamic_cast<Form*>(objectFromWindowHandle(hWnd));
  if (!form) return 0;
  if (hWndInsertAfter == HWND_TOPMOST) desktop().setTopmost(*form, true);
  else if (hWndInsertAfter == HWND_NOTOPMOST) desktop().setTopmost(*form, false);
  return 1;
}

}  // namespace qv
