#pragma once
// What becomes of an error that nothing in the program traps, where the event loop called in: a timer
// step, an event handler, a notice. The runtime shows it in one critical message box titled with the
// product name, and the program goes on. Anything thrown that is not a runtime error is shown as the
// runtime's internal error: no exception goes on into the event loop.
#include <utility>

namespace qv {

// Shows the exception now being handled; call it only inside a catch block. Never throws.
void reportUntrapped() noexcept;

// Runs a call from the event loop; an exception it ends with is shown by reportUntrapped and goes no
// further. True when the call completed.
template <typename Call>
bool runUntrapped(Call&& call) noexcept {
  try {
    std::forward<Call>(call)();
    return true;
  } catch (...) {
    reportUntrapped();
    return false;
  }
}

}  // namespace qv
