#pragma once
// The hidden work form of the C3D pickers: it holds the common dialog that shows the host's colour
// and font dialogs. It is loaded for the length of one picker call and dropped afterwards, so each
// call starts from a fresh dialog.
#include "platform/Form.h"
#include "platform/controls/CommonDialog.h"

namespace qv {

class frmWork : public Form {
 public:
  frmWork();
  CommonDialog& CommonDialog1;

  // The shared instance, made and loaded on first use.
  static frmWork& shared();
  // Unloads the shared instance and drops it; the next use makes a new one.
  static void release();
  // The shared instance while one exists, else null.
  static frmWork* current();
};

}  // namespace qv
