// A source of the runtime or the display classes: everything it needs is in the Qt-free headers.
#include "runtime/forms/Form.h"
#include "runtime/forms/PictureBox.h"
#include "widgets/effects3d/C3D.h"
#include "widgets/electronic_display/CElectronicDisplay.h"
#include "widgets/lcd/CLCD.h"

int main() { return 0; }
