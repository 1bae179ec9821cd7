/*
 * Reads one flag from the store; any nonzero number, -1 included, selects the desktop look.
 */
#include "LookSetting.h"

#include "modSettings.h"

namespace qv {

Look storedLook(ProfileStore& store) {
  return store.getInt(LookSection, LookDesktopKey, 0) != 0 ? Look::Desktop : Look::Classic;
}

}  // namespace qv
