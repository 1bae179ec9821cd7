#include "ScriptedDesktop.h"

#include "runtime/forms/Form.h"
#include "runtime/qt/QtFormView.h"

namespace qv::test {

void ScriptedDesktop::setTopmost(Form& form, bool topmost) {
  topmostCalls.emplace_back(&form, topmost);
  if (auto* view = dynamic_cast<QtFormView*>(form.view())) view->setTopmost(topmost);
}

}  // namespace qv::test
