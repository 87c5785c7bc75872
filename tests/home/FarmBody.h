#pragma once

#include <string>

#include "support/BodyWriter.h"

namespace home::testing {

// The farm pushes as the server writes them.
class FarmBody : public support::BodyWriter<FarmBody> {
 public:
  // A field record of push 560.
  FarmBody& field(int state, int crop = -1, int leftTime = 0, int canSteal = 0, int yield = 0,
                  int exception = 0) {
    return i32(state).i32(crop).i32(exception).i32(yield).i32(yield).i32(leftTime).i32(canSteal);
  }
  // A whole farm: owner, index -1, the god's cool-down; the caller adds the twelve records.
  FarmBody& whole(const std::string& owner) { return guid(owner).i32(-1).i32(1800); }
  // `n` records of the state.
  FarmBody& fields(int n, int state) {
    for (int i = 0; i < n; ++i) field(state);
    return *this;
  }
  // A message record of push 651; names shorter than 20 bytes.
  FarmBody& msg(int type, const std::string& actor, const std::string& name, int time,
                int kind1 = -1, int count1 = 0, int kind2 = -1, int count2 = 0) {
    return i32(type)
        .guid(actor)
        .guid(name)
        .i32(0)
        .i32(0)
        .i32(0)
        .i32(time)
        .i32(kind1)
        .i32(count1)
        .i32(kind2)
        .i32(count2);
  }
};

}  // namespace home::testing
