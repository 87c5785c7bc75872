#pragma once

#include <string>

#include "support/BodyWriter.h"

namespace escort::testing {

inline constexpr const char* kOwn = "00000000000000a1";

// A runner entry's fields as the server writes them.
struct Runner {
  std::string uid;
  std::string name = "跑者";
  int level = 40;
  int role = 1;
  int leftTime = 600;
  int robbed = 0;
  int robMoney = 1000;
  int robRep = 100;
  int protectMoney = 5000;
  int protectRep = 50;
};

// The escort bodies, field by field.
class EscortBody : public support::BodyWriter<EscortBody> {
 public:
  EscortBody& text(const std::string& value, std::size_t width) {
    std::string field = value;
    field.resize(width, '\0');
    for (const char c : field) i8(c);
    return *this;
  }
  EscortBody& runner(const Runner& r) {
    return guid(r.uid).text(r.name, 32).i32(r.level).i32(r.role).i32(r.leftTime).i32(r.robbed)
        .i32(r.robMoney).i32(r.robRep).i32(r.protectMoney).i32(r.protectRep);
  }
  // The head of reply 908 up to the runner count.
  EscortBody& snapshot(int role, int escorts, int robs, int cd, const std::string& who = kOwn) {
    return guid(who).i32(role).i32(escorts).i32(robs).i32(cd);
  }
  // A whole push 913.
  EscortBody& change(int kind, const Runner& r, const std::string& subject = kOwn, int cd = 0,
                     int role = 2, int escorts = 3, int robs = 4) {
    return guid(subject).i32(kind).i32(cd).i32(role).i32(escorts).i32(robs).runner(r);
  }
};

}  // namespace escort::testing
