#pragma once

#include "platform/core/LogOutput.h"

namespace launcher {

// The logging facade of the client. Calls have no effect for the player: nothing is shown,
// stored or sent. With diagnostics on (LogOutput) they go to standard error.
class Log {
 public:
  template <class... Values>
  static void log(int, const Values&... values) {
    platform::LogOutput::write("log", values...);
  }
  template <class... Values>
  static void debug(int, const Values&... values) {
    platform::LogOutput::write("debug", values...);
  }
  template <class... Values>
  static void error(int, const Values&... values) {
    platform::LogOutput::write("error", values...);
  }
  template <class... Values>
  static void warn(int, const Values&... values) {
    platform::LogOutput::write("warn", values...);
  }
  template <class... Values>
  static void fatal(int, const Values&... values) {
    platform::LogOutput::write("fatal", values...);
  }
};

}  // namespace launcher
