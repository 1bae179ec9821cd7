// The shared colouring form: its layout and its one-at-a-time lifetime.
#include "efrmWork.h"

#include "GlyphSheet.h"
#include "platform/App.h"

namespace qv {

namespace {

// The one slot behind instance(), unload() and isLoaded(), where an empty pointer means not
// loaded; returned by reference so they can fill or clear it in place.
std::unique_ptr<efrmWork>& sharedInstance() {
  static std::unique_ptr<efrmWork> form;
  return form;
}

void setUpPicture(PictureBox& picture, int x, int y) {
  const double tx = Screen::TwipsPerPixelX(), ty = Screen::TwipsPerPixelY();
  picture.setBorderStyle(0);
  // Positions arrive in pixels and are scaled to twips: at 15 twips per pixel the 345 x 136 sheet
  // becomes 5175 x 2040.
  picture.place(x * tx, y * ty, electronic_display::sheetWidth * tx, electronic_display::sheetHeight * ty);
  picture.setScaleMode(vbPixels);
  // Keeps the drawn pixels in a memory bitmap, so they can be copied though the form stays hidden.
  picture.setAutoRedraw(true);
}

}  // namespace

efrmWork::efrmWork()
    : Form("efrmWork"),
      picOriginalGrid(add<PictureBox>("picOriginalGrid")),
      picOriginalNoGrid(add<PictureBox>("picOriginalNoGrid")),
      picTempImage1(add<PictureBox>("picTempImage1")),
      picTempImage2(add<PictureBox>("picTempImage2")) {
  setBorderStyle(vbBSNone);
  setShowInTaskbar(false);
  setScaleMode(vbPixels);
  setBackColor(SystemColor::WindowBackground);
  setClientSize(9660, 4080);
  setUpPicture(picOriginalGrid, 0, 0);
  setUpPicture(picOriginalNoGrid, 344, 0);
  setUpPicture(picTempImage1, 0, 136);
  setUpPicture(picTempImage2, 344, 136);
  picOriginalGrid.setAutoSize(true);
  picOriginalNoGrid.setAutoSize(true);
  picOriginalGrid.setPicture(electronic_display::glyphSheet(true));
  picOriginalNoGrid.setPicture(electronic_display::glyphSheet(false));
  picTempImage1.setBackColor(0xFFFFFF);
  picTempImage2.setBackColor(0x000000);
}

// The reference holds only until unload() destroys the form; a later call builds a new one.
efrmWork& efrmWork::instance() {
  auto& form = sharedInstance();
  if (!form) {
    form = std::make_unique<efrmWork>();
    form->Load();
  }
  return *form;
}

void efrmWork::unload() {
  auto& form = sharedInstance();
  // A repeated unload, or one before any instance(), ends here instead of calling through null.
  if (!form) return;
  form->Unload();
  form.reset();
}

// Only looks at the slot, so asking never creates the form.
bool efrmWork::isLoaded() { return sharedInstance() != nullptr; }

}  // namespace qv
