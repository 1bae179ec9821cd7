#include "LookTextColor.h"

#include "platform/Contrast.h"
#include "platform/Look.h"

namespace qv {

OLE_COLOR lookTextColor(OLE_COLOR text, OLE_COLOR face) {
  if (currentLook() != Look::Desktop || isSystemColor(text) || !isSystemColor(face)) return text;
  return readableOn(resolveColor(text), resolveColor(face));
}

}  // namespace qv
