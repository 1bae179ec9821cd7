#include "runtime/winapi/User32.h"

#include "runtime/forms/Control.h"
#include "runtime/forms/InputControls.h"

namespace qv {

int32_t SendMessageA(int32_t hWnd, uint32_t wMsg, int32_t wParam, int32_t lParam) {
  (void)lParam;
  Object* target = objectFromWindowHandle(hWnd);
  if (!target) return 0;
  if (wMsg == EM_SETREADONLY) {
    auto* text = dynamic_cast<TextBox*>(target);
    if (!text) return 0;
    text->setReadOnly(wParam != 0);
    return 1;
  }
  return 0;
}

}  // namespace qv
