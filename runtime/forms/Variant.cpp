#include "runtime/forms/Variant.h"

#include <cctype>

#include "runtime/forms/RuntimeError.h"

namespace qv {

namespace {
bool equalsIgnoreCase(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i]; ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return i == a.size() && b[i] == '\0';
}
}  // namespace

double Variant::toNumber() const {
  switch (type()) {
    case Type::Empty: return 0.0;
    case Type::Number: return std::get<double>(m_value);
    case Type::Boolean: return std::get<BoolValue>(m_value).value ? -1.0 : 0.0;
    case Type::String: {
      const auto& s = std::get<std::string>(m_value);
      // A string holding a Boolean word converts as that Boolean does.
      std::string trimmed = s;
      while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
      while (!trimmed.empty() && trimmed.front() == ' ') trimmed.erase(trimmed.begin());
      if (equalsIgnoreCase(trimmed, "True")) return -1.0;
      if (equalsIgnoreCase(trimmed, "False")) return 0.0;
      return parseNumberStrict(s);
    }
    case Type::Object: break;
  }
  raiseError(errTypeMismatch);
}

std::string Variant::toString() const {
  switch (type()) {
    case Type::Empty: return {};
    case Type::Number: return formatNumber(std::get<double>(m_value));
    case Type::Boolean: return std::get<BoolValue>(m_value).value ? "True" : "False";
    case Type::String: return std::get<std::string>(m_value);
    case Type::Object: break;
  }
  raiseError(errTypeMismatch);
}

bool Variant::toBool() const {
  if (type() == Type::Boolean) return std::get<BoolValue>(m_value).value;
  return toNumber() != 0.0;
}

Object& Variant::toObject() const {
  if (type() != Type::Object || std::get<Object*>(m_value) == nullptr) raiseError(errTypeMismatch);
  return *std::get<Object*>(m_value);
}

}  // namespace qv
