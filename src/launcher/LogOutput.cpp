/*
 * Writes one log line to standard error and ends it with a newline.
 */
#include "launcher/LogOutput.h"

#include <iostream>

namespace launcher {

void LogOutput::emit(const std::string& line) { std::cerr << line << '\n'; }

}  // namespace launcher
