#pragma once

#include "platform/core/LogOutput.h"

namespace launcher {

// The developer helper facade. `alert` is not a message box: nothing reaches the player.
// With diagnostics on (LogOutput) the calls go to standard error.
class Helper {
 public:
  template <class... Values>
  static void debug(const Values&... values) {
    platform::LogOutput::write("debug", values...);
  }
  template <class... Values>
  static void alert(const Values&... values) {
    platform::LogOutput::write("alert", values...);
  }
  template <class... Values>
  static void error(const Values&... values) {
    platform::LogOutput::write("error", values...);
  }
  template <class... Values>
  static void output(const Values&... values) {
    platform::LogOutput::write("output", values...);
  }
  template <class... Values>
  static void backtrace(const Values&... values) {
    platform::LogOutput::write("backtrace", values...);
  }
  // Nothing depends on memory being reclaimed at once.
  static void gc() {}
};

}  // namespace launcher
