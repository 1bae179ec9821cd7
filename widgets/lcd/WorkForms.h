#pragma once
// The hidden form of the LCD readout. It is never shown.
//
// frmDigits: one per CLCD object, holding that object's recoloured strip (picSource) and the colour
// dialog both pickers share (CommonDialog1).
#include "runtime/forms/Form.h"
#include "runtime/forms/CommonDialog.h"
#include "runtime/forms/PictureBox.h"

namespace qv::lcd {

class frmDigits : public Form {
 public:
  frmDigits();
  PictureBox& picSource;
  CommonDialog& CommonDialog1;
};

}  // namespace qv::lcd
