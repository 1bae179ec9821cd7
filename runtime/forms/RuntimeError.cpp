#include "runtime/forms/RuntimeError.h"

#include "runtime/forms/App.h"

namespace qv {

std::string standardErrorDescription(int32_t number) {
  switch (number) {
    case errInvalidArgument: return "Invalid procedure call or argument";
    case errOverflow: return "Overflow";
    case errTypeMismatch: return "Type mismatch";
    case errInternal: return "Internal error";
    case errObjectNotSet: return "Object variable or With block variable not set";
    case errNoSuchElement: return "Control array element doesn't exist";
    case errInvalidPropertyValue: return "Invalid property value";
    case errNoSuchMember: return "Object doesn't support this property or method";
    default: return {};
  }
}

RuntimeError::RuntimeError(int32_t number, std::string source, std::string description)
    : std::runtime_error(description.empty() ? "runtime error " + std::to_string(number) : description),
      m_number(number),
      m_source(std::move(source)),
      m_description(std::move(description)) {}

void raiseError(int32_t number, std::string source, std::string description) {
  if (source.empty()) source = App::ProductName();
  if (description.empty()) description = standardErrorDescription(number);
  throw RuntimeError(number, std::move(source), std::move(description));
}

void raiseInvalidPropertyValue() { raiseError(errInvalidPropertyValue); }

void raiseObjectNotSet() { raiseError(errObjectNotSet); }

}  // namespace qv
