#pragma once

#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace chat {

// The friend list's model; the friend list reads the farm and tree marks it takes whole.
class FriendData : public core::SubData {
 public:
  void updateFriendCanFarmTree(platform::ByteArray&) {}
};

}  // namespace chat
