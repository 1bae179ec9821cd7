/*
 * Constructs the pickers' work form and its dialog control.
 */
#include "frmWork.h"

namespace qv {

// The Form base is built first, so add can run here.
frmWork::frmWork() : Form("frmWork"), CommonDialog1(add<CommonDialog>("CommonDialog1")) {}

}  // namespace qv
