#pragma once

#include <string>

#include "core/mvc/window/SubView.h"

namespace chat {

// The friend list window.
class FriendListView : public core::SubView {
 public:
  void show() override {}
  void close() override {}
  void clear() override {}

  // Opens the dialog of the players who added the player as a friend.
  void confirmWhichAddMe();
  // Adds the player to the relation group; the name travels only with an add to the friends.
  void requestAddFriend(const std::string& guid, int group, const std::string& name = "");
};

}  // namespace chat
