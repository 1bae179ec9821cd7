#pragma once
// The glyph sheet in a display's colours, on a hidden form of its own that is never shown: one per
// set of colours and grid in use, shared by every display drawing in them. A coloured sheet is
// 345 x 136 pixels (183 KB), and a program's boards mostly share their colours.
#include <memory>

#include "runtime/forms/Form.h"
#include "runtime/forms/PictureBox.h"
#include "runtime/pixels/Colors.h"

namespace qv {

class frmColorSheet : public Form {
 public:
  frmColorSheet();
  PictureBox& picSource;
};

// The sheet with or without its grid, lit dots fore and the board back: the one in use for them, or
// a new one. It goes with the last display that holds it.
std::shared_ptr<const frmColorSheet> sharedColorSheet(bool withGrid, OLE_COLOR fore, OLE_COLOR back);

}  // namespace qv
