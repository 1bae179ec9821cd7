#pragma once
// The colour a text given in a fixed colour is drawn in on a face, in the look in use. A desktop's
// palette may put a fixed colour on a face it can hardly be read on (the blue identification lines on
// a dark button face are 1.7:1), so in the desktop look a fixed colour on a system-colour face becomes
// the nearest colour of its hue that keeps 4.5:1 against that face. The classic look draws every
// colour as given, as does any look where the face or the text is itself a system colour (the
// desktop's own pairs are the desktop's to choose) or the face is fixed (both are the program's).
#include "runtime/pixels/Colors.h"

namespace qv {

// The colour to draw text in on face; text unchanged wherever the rule above does not apply.
OLE_COLOR lookTextColor(OLE_COLOR text, OLE_COLOR face);

}  // namespace qv
