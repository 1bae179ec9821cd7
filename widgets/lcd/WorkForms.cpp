#include "widgets/lcd/WorkForms.h"

#include <map>
#include <utility>

#include "runtime/forms/App.h"
#include "runtime/pixels/Recolor.h"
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

frmDigits::frmDigits() : Form("frmDigits"), CommonDialog1(add<CommonDialog>("CommonDialog1")) {
  setBorderStyle(vbBSNone);
  setShowInTaskbar(false);
  CommonDialog1.setDialogTitle("Select Color");
}

frmStrip::frmStrip() : Form("frmStrip"), picSource(add<PictureBox>("picSource")) {
  setBorderStyle(vbBSNone);
  setShowInTaskbar(false);
  placeStripSized(picSource);
  makeBorderlessPixels(picSource);
}

std::shared_ptr<const frmStrip> sharedStrip(OLE_COLOR fore, OLE_COLOR back) {
  // Keyed by the colours as drawn, so a system colour and the same RGB share, and a look that
  // changes a system colour gets a strip of its own.
  static std::map<std::pair<uint32_t, uint32_t>, std::weak_ptr<const frmStrip>> strips;
  const std::pair<uint32_t, uint32_t> key{resolveColor(fore), resolveColor(back)};
  if (std::shared_ptr<const frmStrip> held = strips[key].lock()) return held;
  std::erase_if(strips, [](const auto& entry) { return entry.second.expired(); });
  std::shared_ptr<frmStrip> strip(new frmStrip, [](frmStrip* form) {
    form->Unload();
    delete form;
  });
  strip->Load();
  recolorMask(glyphStripPicture()->image(), strip->picSource.image(), fore, back);
  strip->picSource.pixelsChanged();
  strips[key] = strip;
  return strip;
}

}  // namespace qv::lcd
