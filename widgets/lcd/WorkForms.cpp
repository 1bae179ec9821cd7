#include "widgets/lcd/WorkForms.h"

#include "runtime/forms/App.h"
#include "widgets/lcd/GlyphStrip.h"

namespace qv::lcd {

namespace {

// The work pictures are exactly the strip's size in device pixels, whatever the screen's scale.
void placeStripSized(PictureBox& picture) {
  picture.place(0, 0, stripWidth * Screen::TwipsPerPixelX(), stripHeight * Screen::TwipsPerPixelY());
}

void makeBorderlessPixels(PictureBox& picture) {
  picture.setBorderStyle(0);
  picture.setScaleMode(vbPixels);
  picture.setAutoRedraw(true);
}

}  // namespace

frmDigits::frmDigits()
    : Form("frmDigits"), picSource(add<PictureBox>("picSource")), CommonDialog1(add<CommonDialog>("CommonDialog1")) {
  setBorderStyle(vbBSNone);
  setShowInTaskbar(false);
  placeStripSized(picSource);
  makeBorderlessPixels(picSource);
  CommonDialog1.setDialogTitle("Select Color");
}

}  // namespace qv::lcd
