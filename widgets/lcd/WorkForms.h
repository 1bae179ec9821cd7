#pragma once
// The hidden form of the LCD readout. It is never shown.
//
// frmDigits: one per CLCD object, holding that object's recoloured strip (picSource) and the colour
// dialog both pickers share (CommonDialog1).
#include "platform/Form.h"
#include "platform/controls/CommonDialog.h"
#include "platform/controls/PictureBox.h"

namespace qv::lcd {

class frmDigits : public Form {
 public:
  frmDigits();
  PictureBox& picSource;
  CommonDialog& CommonDialog1;
};

}  // namespace qv::lcd
