#pragma once
// Calls from Qt's event handlers into the runtime. A handler may unload the form whose window is
// delivering the event, or remove the tray icon whose signal is being emitted; while any such call
// is on the stack, those Qt objects are deleted once control is back in the event loop. Nothing a
// call throws goes on into Qt: it is shown as an untrapped error and the event loop carries on.
#include <QObject>
#include <utility>

#include "runtime/forms/Untrapped.h"

namespace qv {

class RuntimeCall {
 public:
  RuntimeCall() { ++s_depth; }
  ~RuntimeCall() { --s_depth; }
  RuntimeCall(const RuntimeCall&) = delete;
  RuntimeCall& operator=(const RuntimeCall&) = delete;

  // Runs one call from Qt into the runtime; true when it completed, false when it ended in an error
  // (already shown).
  template <typename Call>
  static bool run(Call&& call) noexcept {
    RuntimeCall scope;
    return runUntrapped(std::forward<Call>(call));
  }

  static bool active() { return s_depth > 0; }
  // Deletes now, or later when a runtime call is on the stack (it may be inside this object).
  static void dispose(QObject* object) {
    if (!object) return;
    if (active())
      object->deleteLater();
    else
      delete object;
  }

 private:
  static inline int s_depth = 0;
};

}  // namespace qv
