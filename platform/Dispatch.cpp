#include "Dispatch.h"

namespace qv {
namespace {
uint64_t g_lastDispatch = 0;
uint64_t g_currentDispatch = 0;
int g_depth = 0;
}  // namespace

uint64_t currentDispatch() { return g_currentDispatch; }

DispatchScope::DispatchScope() {
  ++g_depth;
  g_currentDispatch = ++g_lastDispatch;
}

DispatchScope::~DispatchScope() {
  --g_depth;
  g_currentDispatch = g_depth > 0 ? ++g_lastDispatch : 0;
}

}  // namespace qv
