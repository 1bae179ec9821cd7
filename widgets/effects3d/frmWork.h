#pragma once
// The hidden work form of the C3D pickers: it holds the common dialog that shows the host's colour
// and font dialogs. Each picker call makes, loads and drops its own, so each call starts from a
// fresh dialog.
#include "runtime/forms/Form.h"
#include "runtime/forms/CommonDialog.h"

namespace qv {

class frmWork : public Form {
 public:
  frmWork();
  CommonDialog& CommonDialog1;
};

}  // namespace qv
