/*
 * Builds the arena's reply bodies for the tests by chaining field writers, each call appending in
 * wire order; counts between the parts are added by the caller.
 */
#pragma once

#include <string>

#include "support/BodyWriter.h"

namespace challenge::testing {

// The arena's reply bodies, field by field as the server writes them.
class ArenaBody : public support::BodyWriter<ArenaBody> {
 public:
  // Takes exactly width bytes: a shorter value is padded with zeros, a longer one is cut. "对手" is
  // 6 bytes in UTF-8, so 26 zeros follow in a field of 32.
  ArenaBody& text(const std::string& value, std::size_t width) {
    std::string field = value;
    field.resize(width, '\0');
    for (const char c : field) i8(c);
    return *this;
  }
  // The header of reply 954 up to the opponent count.
  ArenaBody& info(int rank, int left, int price, int cd, const std::string& owner = "00000000000000a1") {
    return guid(owner).i32(rank).i32(0).i32(0).i32(3).i32(left).i32(price).i32(cd);
  }
  // 84 bytes: a 20-byte guid, the 32-byte name and eight ints.
  ArenaBody& person(const std::string& id, const std::string& name, int rank, int challenged = 0) {
    return guid(id).text(name, 32).i32(20).i32(3).i32(rank).i32(challenged).i32(300).i32(5)
        .i32(100).i32(1);
  }
  ArenaBody& report(int kind, const std::string& other, int change, int newRank,
                    const std::string& label = "L", const std::string& data = "d1_d2") {
    return i32(3).i32(kind).guid(other).text("对手", 32).i32(1).i32(change).i32(newRank)
        .text(label, 128).text(data, 260);
  }
  ArenaBody& rankRow(int rank, const std::string& id, int model, int attack, int defense, int hp) {
    return i32(rank).guid(id).text("名字", 32).i32(12).i32(model).i32(attack).i32(defense).i32(hp);
  }
};

}  // namespace challenge::testing
