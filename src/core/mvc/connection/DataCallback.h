#pragma once

#include <functional>

#include "core/protocols/Value.h"
#include "platform/core/ByteArray.h"

namespace core {

// What a reply handler receives. Raw delivery (`ignore` set, or a shared reply number): `values`
// is null and the body's read position is 0. Decoded delivery: `values` holds the fields read
// with the record's response types. The body lives only while the frame is routed.
struct Reply {
  platform::ByteArray& body;
  const ValueList* values = nullptr;
};

using DataCallback = std::function<void(const Reply&)>;

}  // namespace core
