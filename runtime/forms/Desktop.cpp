#include "runtime/forms/Desktop.h"

namespace qv {

void Desktop::setTopmost(Form&, bool) {}
void Desktop::setTaskVisible(bool) {}

std::vector<ScreenRect> Desktop::screens() {
  const ScreenInfo info = screen();
  return {{0, 0, info.widthPx, info.heightPx}};
}

Desktop& desktop() { return seamOf<Desktop>().get(); }
Desktop* setDesktop(Desktop* role) { return seamOf<Desktop>().install(role); }

}  // namespace qv
