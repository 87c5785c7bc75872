#pragma once

#include <cstdint>
#include <vector>

#include "support/BodyWriter.h"

namespace activity::test {

// The gift push's bodies, little-endian as the server writes them.
class GiftBody : public support::BodyWriter<GiftBody> {
 public:
  GiftBody& ids(const std::vector<std::int32_t>& list) {
    i32(static_cast<std::int32_t>(list.size()));
    for (const std::int32_t id : list) i32(id);
    return *this;
  }
  // Kind 0: the new-hand block alone; kind -1 adds a list block.
  static GiftBody newHand(std::int32_t id, std::uint32_t coolDown) {
    GiftBody body;
    body.i8(0).i32(id).i32(static_cast<std::int32_t>(coolDown));
    return body;
  }
  static GiftBody list(int kind, const std::vector<std::int32_t>& list) {
    GiftBody body;
    body.i8(kind).ids(list);
    return body;
  }
};

}  // namespace activity::test
