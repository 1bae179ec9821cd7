#include "runtime/qt/LookTextColor.h"

#include "runtime/pixels/Contrast.h"
#include "runtime/forms/Look.h"

namespace qv {

OLE_COLOR lookTextColor(OLE_COLOR text, OLE_COLOR face) {
  if (currentLook() != Look::Desktop || isSystemColor(text) || !isSystemColor(face)) return text;
  return readableOn(resolveColor(text), resolveColor(face));
}

}  // namespace qv
