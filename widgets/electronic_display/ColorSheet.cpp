#include "ColorSheet.h"

#include <map>
#include <tuple>

#include "GlyphSheet.h"
#include "runtime/forms/App.h"
#include "runtime/pixels/Recolor.h"

namespace qv {

frmColorSheet::frmColorSheet() : Form("frmColorSheet"), picSource(add<PictureBox>("picSource")) {
  setBorderStyle(vbBSNone);
  setShowInTaskbar(false);
  setScaleMode(vbPixels);
  picSource.setBorderStyle(0);
  const double tx = Screen::TwipsPerPixelX(), ty = Screen::TwipsPerPixelY();
  picSource.place(0, 0, 345 * tx, 136 * ty);
  picSource.setScaleMode(vbPixels);
  picSource.setAutoRedraw(true);
  picSource.setBackColor(SystemColor::WindowBackground);
}

std::shared_ptr<const frmColorSheet> sharedColorSheet(bool withGrid, OLE_COLOR fore, OLE_COLOR back) {
  // Keyed by the colours as drawn, so a look that changes a system colour gets a sheet of its own.
  using Key = std::tuple<bool, uint32_t, uint32_t>;
  static std::map<Key, std::weak_ptr<const frmColorSheet>> sheets;
  const Key key{withGrid, resolveColor(fore), resolveColor(back)};
  if (std::shared_ptr<const frmColorSheet> held = sheets[key].lock()) return held;
  std::erase_if(sheets, [](const auto& entry) { return entry.second.expired(); });
  std::shared_ptr<frmColorSheet> sheet(new frmColorSheet, [](frmColorSheet* form) {
    form->Unload();
    delete form;
  });
  sheet->Load();
  recolorMask(electronic_display::glyphSheet(withGrid)->image(), sheet->picSource.image(), fore, back);
  sheet->picSource.pixelsChanged();
  sheets[key] = sheet;
  return sheet;
}

}  // namespace qv
