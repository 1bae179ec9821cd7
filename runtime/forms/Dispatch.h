#pragma once
// Timer dispatches, as a generation count: every timer event runs inside a DispatchScope, and a
// figure read from the host may be kept for the rest of the dispatch that read it. Outside any
// dispatch the generation is 0 and nothing may be kept.
#include <cstdint>
#include <functional>

namespace qv {

// The dispatch running now, 0 when none. A dispatch that starts inside another (a modal loop in a
// handler) has a generation of its own; the outer one gets a new one back when the inner ends, so
// that what the inner one read is not taken for the outer's.
uint64_t currentDispatch();

// Work that belongs at the end of the running dispatch, such as repainting in one go what its
// handler drew piece by piece. It runs when a dispatch ends, or at once outside any dispatch. Work
// must not throw.
void atDispatchEnd(std::function<void()> work);
// Runs the waiting work now, before a modal loop that shows the screen in the middle of a handler.
void runDispatchEndWork();

class DispatchScope {
 public:
  DispatchScope();
  ~DispatchScope();
  DispatchScope(const DispatchScope&) = delete;
  DispatchScope& operator=(const DispatchScope&) = delete;
};

}  // namespace qv
