/*
 * Writes one finished line to standard error, adding the newline.
 */
#include "platform/core/LogOutput.h"

#include <iostream>

namespace platform {

void LogOutput::emit(const std::string& line) { std::cerr << line << '\n'; }

}  // namespace platform
