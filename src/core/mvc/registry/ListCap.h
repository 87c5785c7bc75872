#pragma once

#include <cstddef>

#include "platform/core/declarations.h"

namespace core {

// The cut of a list reply that the client keeps only the first rows of: a reader takes the
// record count with SubData::readCount, keeps keptCount of them and skips the rest.
class ListCap {
 public:
  // How many of `count` records a list keeps when it holds at most `cap`. A count over the
  // cap is logged with the list's name.
  static std::size_t keptCount(std::size_t count, std::size_t cap, const char* list);
  // Moves past `count` records of `recordSize` bytes that readCount vouched for.
  static void skipRecords(platform::ByteArray& buffer, std::size_t count, std::size_t recordSize);
};

}  // namespace core
