#pragma once

#include <functional>
#include <source_location>
#include <string>
#include <string_view>

namespace ui {

// The kit's trace: "[LEVEL] message   <= caller" lines on the runtime's debug output
// (standard error unless another output is set). Empty messages write nothing.
class Log {
 public:
  using Output = std::function<void(const std::string& line)>;

  static void debug(std::string_view message,
                    std::source_location caller = std::source_location::current());
  static void error(std::string_view message,
                    std::source_location caller = std::source_location::current());
  // Null restores standard error.
  static void setOutput(Output output);

 protected:
  static void record(std::string_view level, std::string_view message,
                     const std::source_location& caller);

 private:
  static inline Output s_output;
};

}  // namespace ui
