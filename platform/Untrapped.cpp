#include "Untrapped.h"

#include <exception>
#include <string>

#include "App.h"
#include "Host.h"
#include "Numbers.h"
#include "RuntimeError.h"

namespace qv {

namespace {
constexpr int styleCritical = 16;

void show(int32_t number, const std::string& description) {
  host().messageBox("Run-time error '" + formatNumber(number) + "':\n\n" + description, styleCritical,
                    App::ProductName());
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
