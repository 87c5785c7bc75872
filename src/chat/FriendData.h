#pragma once

#include "character/Mod_Home.h"
#include "core/mvc/connection/ReplyReader.h"
#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace chat {

// The friend list's model; the friend list reads the farm and tree marks it takes whole.
class FriendData : public core::SubData {
 public:
  void updateFriendCanFarmTree(platform::ByteArray&) {}
  // The home table's farm and tree marks of the friends.
  static void bindHomeReplies(core::Data& data) {
    core::bindReader(data, character::Mod_Home::UPDATE_FRIEND_CAN_FRAM_TREE,
                     &FriendData::updateFriendCanFarmTree);
  }
};

}  // namespace chat
