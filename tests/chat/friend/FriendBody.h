#pragma once

#include <string>

#include "support/BodyWriter.h"

namespace chat::testing {

// Module 12 bodies as the server writes them.
class FriendBody : public support::BodyWriter<FriendBody> {
 public:
  // A 32-byte name field, zero-filled.
  FriendBody& name(const std::string& text) {
    std::string field = text;
    field.resize(32, '\0');
    for (const char c : field) i8(c);
    return *this;
  }
  // One 72-byte relation entry.
  FriendBody& entry(const std::string& guid, const std::string& who, int onLine = 0,
                    int canFarm = 0, int canGoldTree = 0, int modelId = 1, int level = 30) {
    return this->guid(guid)
        .i8(1)
        .i32(modelId)
        .i8(0)
        .i8(level)
        .i8(2)
        .name(who)
        .i32(canFarm)
        .i32(canGoldTree)
        .i32(onLine);
  }
  // One 59-byte recommended player.
  FriendBody& recommended(const std::string& guid, const std::string& who, int level = 20) {
    return this->guid(guid).i8(1).i32(1).i8(0).i8(level).name(who);
  }
};

}  // namespace chat::testing
