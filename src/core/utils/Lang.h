#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace core {

// Fills the numbered placeholders "$<1>", "$<2>"... of the language texts.
class Lang {
 public:
  // Throws std::logic_error "无法获取实例" once the single instance exists.
  Lang();
  static Lang& getInstance();

  // For i = 1..n in turn, the first "$<i>" of the text as it stands becomes value i. Higher
  // placeholders stay; surplus values are unused.
  static std::string sprintf(std::string text, const std::vector<std::string>& values);
  template <class... Values>
  static std::string sprintf(std::string text, const Values&... values) {
    return sprintf(std::move(text), std::vector<std::string>{toText(values)...});
  }

  // A value in text form: numbers in plain decimal, integers without a decimal point.
  static std::string toText(std::string_view value) { return std::string(value); }
  static std::string toText(const char* value) { return value; }
  static std::string toText(const std::string& value) { return value; }
  static std::string toText(bool value) { return value ? "true" : "false"; }
  static std::string toText(double value);
  template <std::integral T>
  requires(!std::same_as<T, bool>) static std::string toText(T value) {
    return std::to_string(value);
  }
  static std::string toText(float value) { return toText(static_cast<double>(value)); }
};

}  // namespace core
