#include "runtime/forms/Dispatch.h"

#include <utility>
#include <vector>

namespace qv {
namespace {
uint64_t g_lastDispatch = 0;
uint64_t g_currentDispatch = 0;
int g_depth = 0;
std::vector<std::function<void()>> g_endWork;
}  // namespace

uint64_t currentDispatch() { return g_currentDispatch; }

DispatchScope::DispatchScope() {
  ++g_depth;
  g_currentDispatch = ++g_lastDispatch;
}

void atDispatchEnd(std::function<void()> work) {
  if (g_depth == 0) {
    work();
    return;
  }
  g_endWork.push_back(std::move(work));
}

void runDispatchEndWork() {
  // Work may add work of its own: that runs in the next round here.
  while (!g_endWork.empty()) {
    std::vector<std::function<void()>> due;
    due.swap(g_endWork);
    for (auto& work : due) work();
  }
}

DispatchScope::~DispatchScope() {
  runDispatchEndWork();
  --g_depth;
  g_currentDispatch = g_depth > 0 ? ++g_lastDispatch : 0;
}

}  // namespace qv
