#pragma once
// The host's views: the on-screen view of each form that is shown. Where none is installed, forms
// stay headless: they draw into their surfaces and nothing shows them.
#include <memory>

#include "runtime/pixels/Export.h"
#include "runtime/pixels/Installed.h"

namespace qv {

class Form;
class FormView;

class QV_EXPORT Views {
 public:
  virtual ~Views() = default;
  // The on-screen view of a form, or null where forms stay headless.
  virtual std::unique_ptr<FormView> createView(Form& form);
};

// Installed.h: nullptr puts back the headless forms; returns the views installed before.
QV_EXPORT Views& views();
QV_EXPORT Views* setViews(Views* role);
using ScopedViews = Scoped<Views, setViews>;

}  // namespace qv
