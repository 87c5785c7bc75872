#pragma once

#include <concepts>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

namespace platform {

// Where the game's logging facades write when diagnostics are on (the client's --verbose flag):
// standard error. Off by default, and then nothing is formatted at all. Faults the loop
// contained are written whether diagnostics are on or not (writeAlways).
class LogOutput {
 public:
  static bool enabled() { return s_enabled; }
  static void setEnabled(bool on) { s_enabled = on; }

  template <class... Values>
  static void write(std::string_view level, const Values&... values) {
    if (s_enabled) writeAlways(level, values...);
  }

  template <class... Values>
  static void writeAlways(std::string_view level, const Values&... values) {
    std::ostringstream line;
    line << level << ':';
    (append(line, values), ...);
    emit(line.str());
  }

 private:
  template <class T>
  static void append(std::ostringstream& line, const T& value) {
    if constexpr (requires(std::ostream & os, const T& v) { os << v; }) {
      line << ' ' << value;
    } else {
      line << " <value>";
    }
  }
  static void emit(const std::string& line);

  static inline bool s_enabled = false;
};

}  // namespace platform
