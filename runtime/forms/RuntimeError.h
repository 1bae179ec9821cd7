#pragma once
// Runtime errors: what a widget contract promises its caller (438, 380, 91, 13, 6, 5, object errors) travels as
// this exception, with a number, a source and a description.
#include <cstdint>
#include <stdexcept>
#include <string>
#include "runtime/pixels/Export.h"

namespace qv {

inline constexpr int32_t errInvalidArgument = 5;
inline constexpr int32_t errOverflow = 6;
inline constexpr int32_t errTypeMismatch = 13;
inline constexpr int32_t errInternal = 51;
inline constexpr int32_t errObjectNotSet = 91;
inline constexpr int32_t errNoSuchElement = 340;
inline constexpr int32_t errInvalidPropertyValue = 380;
inline constexpr int32_t errNoSuchMember = 438;
// Object-defined errors are this base plus a small number: 0x80040001, 0x80040002, ...
inline constexpr int32_t vbObjectError = static_cast<int32_t>(0x80040000u);

// The runtime's description of its standard error numbers; empty for numbers it does not know.
QV_EXPORT std::string standardErrorDescription(int32_t number);

class QV_EXPORT RuntimeError : public std::runtime_error {
 public:
  RuntimeError(int32_t number, std::string source, std::string description);

  int32_t Number() const { return m_number; }
  const std::string& Source() const { return m_source; }
  const std::string& Description() const { return m_description; }

 private:
  int32_t m_number;
  std::string m_source;
  std::string m_description;
};

// Raises a runtime error. An empty source is the application's product name; an empty description is
// the standard one for the number.
[[noreturn]] void raiseError(int32_t number, std::string source = {}, std::string description = {});

// The errors raised from many places, each with its standard description.
[[noreturn]] void raiseInvalidPropertyValue();  // a property set to a value outside its range
[[noreturn]] void raiseObjectNotSet();          // a call that needs an object not yet given

}  // namespace qv
