/*
 * Builds one line from level, message and caller and sends it to the set output, or to standard
 * error.
 */
#include "ui/Log.h"

#include <iostream>

namespace ui {

void Log::debug(std::string_view message, std::source_location caller) {
  // The location is passed on from the public call; a default taken in between would name this
  // method instead.
  record("DEBUG", message, caller);
}

void Log::error(std::string_view message, std::source_location caller) {
  record("ERROR", message, caller);
}

void Log::setOutput(Output output) { s_output = std::move(output); }

void Log::record(std::string_view level, std::string_view message,
                 const std::source_location& caller) {
  if (message.empty()) return;
  try {
    std::string line = "[";
    line.append(level).append("] ").append(message).append("   <= ").append(caller.function_name());
    if (s_output) {
      s_output(line);
    } else {
      std::cerr << line << '\n';
    }
  } catch (...) {
    // A trace line never disturbs its caller.
  }
}

}  // namespace ui
