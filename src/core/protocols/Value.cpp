/*
 * Converts a protocol value to whichever plain type the caller asks for. Each conversion looks at
 * the alternative held and falls back to a neutral result where nothing fits, such as 0 for a list
 * read as a number.
 */
#include "core/protocols/Value.h"

#include <cmath>
#include <cstdlib>

namespace core {

namespace {

// Merges several lambdas into one overload set, so std::visit picks one by the held type.
template <class... F>
struct Visitor : F... {
  using F::operator()...;
};
template <class... F>
Visitor(F...) -> Visitor<F...>;

// Casting a double outside the 64-bit range is undefined, so NaN, infinities and magnitudes from
// 9.2e18 up give 0; -2.7 gives -2.
std::int64_t cutToInt(double v) {
  if (!std::isfinite(v)) return 0;
  if (v >= 9.2e18 || v <= -9.2e18) return 0;
  return static_cast<std::int64_t>(v);
}

}  // namespace

std::int64_t Value::asInt() const {
  return std::visit(
      Visitor{[](bool b) -> std::int64_t { return b ? 1 : 0; }, [](std::int64_t i) { return i; },
              [](double d) { return cutToInt(d); },
              [](const std::string& s) { return cutToInt(std::strtod(s.c_str(), nullptr)); },
              [](const ValueList&) -> std::int64_t { return 0; }},
      static_cast<const variant&>(*this));
}

double Value::asNumber() const {
  return std::visit(
      Visitor{[](bool b) { return b ? 1.0 : 0.0; },
              [](std::int64_t i) { return static_cast<double>(i); }, [](double d) { return d; },
              [](const std::string& s) { return std::strtod(s.c_str(), nullptr); },
              [](const ValueList&) { return 0.0; }},
      static_cast<const variant&>(*this));
}

// Any non-empty text is true, even "0" or "false", and so is an empty list.
bool Value::asBool() const {
  return std::visit(Visitor{[](bool b) { return b; }, [](std::int64_t i) { return i != 0; },
                            [](double d) { return d != 0.0 && !std::isnan(d); },
                            [](const std::string& s) { return !s.empty(); },
                            [](const ValueList&) { return true; }},
                    static_cast<const variant&>(*this));
}

std::string Value::asText() const {
  return std::visit(Visitor{[](bool b) -> std::string { return b ? "true" : "false"; },
                            [](std::int64_t i) { return std::to_string(i); },
                            [](double d) {
                              std::string s = std::to_string(d);
                              // std::to_string gives six decimals: "2.500000" becomes "2.5", while
                              // "3.000000" becomes "3." and loses its dot next.
                              s.erase(s.find_last_not_of('0') + 1);
                              if (!s.empty() && s.back() == '.') s.pop_back();
                              return s;
                            },
                            [](const std::string& s) { return s; },
                            [](const ValueList&) { return std::string(); }},
                    static_cast<const variant&>(*this));
}

// The shared static gives the returned reference something to point to when no list is held.
const ValueList& Value::asList() const {
  static const ValueList empty;
  const auto* list = std::get_if<ValueList>(this);
  return list ? *list : empty;
}

}  // namespace core
