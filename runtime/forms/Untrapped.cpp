#include "runtime/forms/Untrapped.h"

#include <cstdio>
#include <exception>
#include <string>

#include "runtime/forms/App.h"
#include "runtime/forms/Dialogs.h"
#include "runtime/forms/Numbers.h"
#include "runtime/forms/RuntimeError.h"

namespace qv {

namespace {
constexpr int styleCritical = 16;

// True while a box is up. Its modal loop goes on delivering timer ticks and events; an error one of
// them raises meanwhile is written to the standard error stream instead of opening a box over the box,
// which a fast timer would otherwise stack without end.
bool s_showing = false;

void show(int32_t number, const std::string& description) {
  const std::string heading = "Run-time error '" + formatNumber(number) + "':";
  if (s_showing) {
    std::fprintf(stderr, "%s %s (while another error was shown)\n", heading.c_str(), description.c_str());
    return;
  }
  s_showing = true;
  struct Reset {
    ~Reset() { s_showing = false; }
  } reset;
  dialogs().messageBox(heading + "\n\n" + description, styleCritical, App::ProductName());
}
}  // namespace

void reportUntrapped() noexcept {
  try {
    try {
      throw;
    } catch (const RuntimeError& error) {
      show(error.Number(), error.Description());
    } catch (...) {
      show(errInternal, standardErrorDescription(errInternal));
    }
  } catch (...) {
    // The box itself failed (no host, no memory): there is nobody left to tell.
  }
}

}  // namespace qv
