// The pickers: the host's colour and font dialogs through the common dialog of frmWork.
#include "C3D.h"
#include "frmWork.h"
#include "runtime/forms/WorkForm.h"

namespace qv {

namespace {
// Windows colour and font dialog flags the runtime's common dialog understands.
constexpr int32_t cdlCFPrinterFonts = 2;        // list the printer's fonts
constexpr int32_t cdlCFEffects = 256;           // offer colour, underline and strikeout
constexpr int32_t cdlCFForceFontExist = 65536;  // accept only fonts that exist
}  // namespace

// Each picker has a work form of its own for the length of the call, so the next one starts afresh.
void C3D::SelectForeColor() { mlForeColor = WorkForm<frmWork>().loaded().CommonDialog1.pickColor(mlForeColor); }

void C3D::SelectFillColor() { mlFillColor = WorkForm<frmWork>().loaded().CommonDialog1.pickColor(mlFillColor); }

void C3D::SelectFont() {
  WorkForm<frmWork> work;
  CommonDialog& dialog = work.loaded().CommonDialog1;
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
