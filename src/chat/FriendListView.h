#pragma once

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
};

}  // namespace chat
