#pragma once

#include <cstdint>
#include <functional>

#include "core/protocols/Value.h"
#include "platform/core/ByteArray.h"

namespace core {

// What a reply handler receives. Raw delivery (`ignore` set, or a shared reply number): `values`
// is null and the body's read position is 0. Decoded delivery: `values` holds the fields read
// with the record's response types. The body lives only while the frame is routed. `serial`
// counts the frames routed on the connection's data root, so a handler bound under several
// records of one reply number can tell a second delivery of the same frame.
struct Reply {
  platform::ByteArray& body;
  const ValueList* values = nullptr;
  std::uint64_t serial = 0;
  // Raw delivery: whether the record's listeners run after the handler. A reader that takes
  // nothing from the reply clears it (core::bindStrictReader); the router clears it for a
  // reader that ends early.
  mutable bool listen = true;
};

using DataCallback = std::function<void(const Reply&)>;

}  // namespace core
