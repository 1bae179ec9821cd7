#include "runtime/forms/Views.h"

#include "runtime/forms/FormView.h"

namespace qv {

std::unique_ptr<FormView> Views::createView(Form&) { return nullptr; }

Views& views() { return seamOf<Views>().get(); }
Views* setViews(Views* role) { return seamOf<Views>().install(role); }

}  // namespace qv
