#pragma once
// The hidden forms of the LCD readout. They are never shown.
//
// frmDigits: the colour dialog both pickers of a CLCD object use (CommonDialog1), made for a pick.
// frmStrip: a recoloured glyph strip (picSource), one per pair of colours in use, shared by every
// CLCD object drawing in those colours: a strip is 45 KB, and a program's readouts mostly share
// their colours.
#include <cstdint>
#include <memory>

#include "runtime/forms/CommonDialog.h"
#include "runtime/forms/Form.h"
#include "runtime/forms/PictureBox.h"
#include "runtime/pixels/Colors.h"

namespace qv::lcd {

class frmDigits : public Form {
 public:
  frmDigits();
  CommonDialog& CommonDialog1;
};

class frmStrip : public Form {
 public:
  frmStrip();
  PictureBox& picSource;
};

// The strip recoloured for these colours (lit segments fore, background back, the unlit dots a dim
// fore): the one in use for them, or a new one. It goes with the last object that holds it.
std::shared_ptr<const frmStrip> sharedStrip(OLE_COLOR fore, OLE_COLOR back);

}  // namespace qv::lcd
