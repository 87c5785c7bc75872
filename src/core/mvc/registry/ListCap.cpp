/*
 * Logs a cut list, outside the template header so its includers need no log header.
 */
#include "core/mvc/registry/ListCap.h"

#include "platform/core/LogOutput.h"

namespace core {

void ListCap::logCut(std::size_t count, std::size_t cap, const char* list) {
  platform::LogOutput::write("warn", list, " of ", count, " rows cut to ", cap);
}

}  // namespace core
