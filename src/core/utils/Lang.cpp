/*
 * Keeps one Lang per run context and turns values into the text that fills numbered placeholders.
 */
#include "core/utils/Lang.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "core/RunContext.h"

namespace core {

namespace {

struct Slot {
  std::unique_ptr<Lang> lang;
};

std::unique_ptr<Lang>& instance() { return RunContext::current().get<Slot>().lang; }

}  // namespace

// getInstance stores the object only after construction, so its own call finds the slot empty and
// passes.
Lang::Lang() {
  if (instance()) throw std::logic_error("无法获取实例");
}

Lang& Lang::getInstance() {
  if (!instance()) instance() = std::make_unique<Lang>();
  return *instance();
}

std::string Lang::sprintf(std::string text, const std::vector<std::string>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::string placeholder = "$<" + std::to_string(i + 1) + ">";
    // The search restarts at the beginning for each value, so a "$<2>" brought in by value 1 can
    // be filled by value 2. A repeated placeholder is replaced only once.
    const auto at = text.find(placeholder);
    if (at != std::string::npos) text.replace(at, placeholder.size(), values[i]);
  }
  return text;
}

std::string Lang::toText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Fixed notation at its shortest: every finite double fits in 400 characters.
  char buffer[400];
  // Shortest fixed form: 3.0 gives "3" and 0.5 gives "0.5".
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

}  // namespace core
