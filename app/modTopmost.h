#pragma once
// Window order of a form: into or out of the always-on-top band.
#include "runtime/forms/Numbers.h"

namespace qv {

class Form;

// -1 puts frm into the always-on-top band, 0 takes it out; any other value leaves the order alone.
// The window is neither moved, resized nor activated.
void SetTopmost(Form& frm, VBool TopFlag);

}  // namespace qv
