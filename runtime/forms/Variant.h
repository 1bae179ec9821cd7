#pragma once
// A Variant holds empty, a number, a string, a Boolean or an object, with the runtime's conversions.
// Optional variant arguments of the widgets are std::optional<Variant>.
#include <cstdint>
#include <string>
#include <variant>

#include "runtime/forms/Numbers.h"
#include "runtime/pixels/Export.h"

namespace qv {

class Object;

class QV_EXPORT Variant {
 public:
  enum class Type { Empty, Number, String, Boolean, Object };

  Variant() = default;
  Variant(double number) : m_value(number) {}
  Variant(int number) : m_value(static_cast<double>(number)) {}
  Variant(int16_t number) : m_value(static_cast<double>(number)) {}
  Variant(int64_t number) : m_value(static_cast<double>(number)) {}
  Variant(std::string text) : m_value(std::move(text)) {}
  Variant(const char* text) : m_value(std::string(text)) {}
  Variant(Object* object) : m_value(object) {}
  Variant(Object& object) : m_value(&object) {}
  static Variant boolean(bool value) {
    Variant v;
    v.m_value = BoolValue{value};
    return v;
  }

  Type type() const { return static_cast<Type>(m_value.index()); }
  bool isEmpty() const { return type() == Type::Empty; }
  bool isObject() const { return type() == Type::Object; }

  // Empty reads 0, a Boolean -1 or 0, a string must be a number as a whole (else error 13),
  // an object is error 13.
  double toNumber() const;
  int16_t toInteger() const { return CInt(toNumber()); }  // error 6 out of range
  int32_t toLong() const { return CLng(toNumber()); }
  // Empty reads "", a number in the general format, a Boolean "True" or "False", an object error 13.
  std::string toString() const;
  // A number is true unless 0; a string "True"/"False" or a number; an object error 13.
  bool toBool() const;
  // The object held; anything else (empty included) raises error 13.
  Object& toObject() const;

  // Same type and value; objects compare by identity.
  bool operator==(const Variant& other) const { return m_value == other.m_value; }

 private:
  struct BoolValue {
    bool value;
    bool operator==(const BoolValue&) const = default;
  };
  std::variant<std::monostate, double, std::string, BoolValue, Object*> m_value;
};

}  // namespace qv
