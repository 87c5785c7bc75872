#include "core/mvc/registry/ListCap.h"

#include "platform/core/ByteArray.h"
#include "platform/core/LogOutput.h"

namespace core {

std::size_t ListCap::keptCount(std::size_t count, std::size_t cap, const char* list) {
  if (count <= cap) return count;
  platform::LogOutput::write("warn", list, " of ", count, " rows cut to ", cap);
  return cap;
}

void ListCap::skipRecords(platform::ByteArray& buffer, std::size_t count, std::size_t recordSize) {
  buffer.setPosition(buffer.position() + count * recordSize);
}

}  // namespace core
