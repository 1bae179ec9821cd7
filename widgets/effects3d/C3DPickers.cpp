// The pickers: the host's colour and font dialogs through the common dialog of frmWork.
#include "C3D.h"
#include "frmWork.h"

namespace qv {

namespace {
// Windows colour and font dialog flags the runtime's common dialog understands.
constexpr int32_t cdlCFPrinterFonts = 2;        // list the printer's fonts
constexpr int32_t cdlCFEffects = 256;           // offer colour, underline and strikeout
constexpr int32_t cdlCFForceFontExist = 65536;  // accept only fonts that exist

// Borrows frmWork for one call and drops it afterwards, so the next picker starts afresh.
struct WorkForm {
  frmWork& form = frmWork::shared();
  ~WorkForm() { frmWork::release(); }
};

}  // namespace

void C3D::SelectForeColor() { mlForeColor = WorkForm().form.CommonDialog1.pickColor(mlForeColor); }

void C3D::SelectFillColor() { mlFillColor = WorkForm().form.CommonDialog1.pickColor(mlFillColor); }

void C3D::SelectFont() {
  WorkForm work;
  CommonDialog& dialog = work.form.CommonDialog1;
  dialog.setFlags(cdlCFPrinterFonts + cdlCFEffects + cdlCFForceFontExist);
  dialog.setColor(mlForeColor);
  dialog.ShowFont();
  // Taken whether the user confirmed or cancelled; the size goes in directly, not through the setter.
  mlForeColor = dialog.Color();
  mbFontBold = toVBool(dialog.FontBold());
  mbFontItalic = toVBool(dialog.FontItalic());
  msFontName = dialog.FontName();
  mnFontSize = CInt(dialog.FontSize());
  mbFontStrikethru = toVBool(dialog.FontStrikethru());
  mbFontUnderline = toVBool(dialog.FontUnderline());
}

}  // namespace qv
