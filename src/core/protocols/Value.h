#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace core {

struct Value;
using ValueList = std::vector<Value>;

// One protocol value: a boolean, an integer, a number, a text (or a byte block) or a list.
struct Value : std::variant<bool, std::int64_t, double, std::string, ValueList> {
  using variant::variant;
  Value() : variant(std::int64_t{0}) {}
  Value(int v) : variant(std::int64_t{v}) {}
  Value(unsigned v) : variant(std::int64_t{v}) {}
  Value(float v) : variant(double{v}) {}
  Value(const char* v) : variant(std::string(v)) {}

  bool isList() const { return std::holds_alternative<ValueList>(*this); }
  // Conversions as the field codec applies them: fractions cut toward zero, texts parsed.
  std::int64_t asInt() const;
  double asNumber() const;
  bool asBool() const;
  std::string asText() const;
  // The list, or an empty one for any other value.
  const ValueList& asList() const;
};

}  // namespace core
