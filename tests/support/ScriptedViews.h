#pragma once
// The views of the tests: forms stay headless unless a test gives a factory (real Qt views on the
// offscreen platform, see ViewFixture.h).
#include <functional>
#include <memory>

#include "runtime/forms/FormView.h"
#include "runtime/forms/Views.h"

namespace qv::test {

class ScriptedViews : public Views {
 public:
  std::unique_ptr<FormView> createView(Form& form) override { return viewFactory ? viewFactory(form) : nullptr; }

  std::function<std::unique_ptr<FormView>(Form&)> viewFactory;
};

}  // namespace qv::test
