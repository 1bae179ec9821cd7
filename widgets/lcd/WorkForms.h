#pragma once
// The hidden forms of the LCD readout. Neither is ever shown.
//
// frmDigits: one per CLCD object, holding that object's recoloured strip (picSource) and the colour
// dialog both pickers share (CommonDialog1).
//
// lfrmWork: the work pictures of a recolouring, shared by every CLCD and alive only while one
// recolouring runs: picOriginal (the glyph strip), picTempImage1 (white when loaded) and
// picTempImage2 (black when loaded).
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

class lfrmWork : public Form {
 public:
  lfrmWork();
  PictureBox& picOriginal;
  PictureBox& picTempImage1;
  PictureBox& picTempImage2;
};

}  // namespace qv::lcd
