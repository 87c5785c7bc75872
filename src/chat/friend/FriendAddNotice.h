#pragma once

#include "chat/friend/FriendRecommandView.h"

namespace chat {

// The added-me dialog: the players who added the player, titled "好友添加". Its list empties
// only by its own close; add all leaves it open until the friend list drops every player.
class FriendAddNotice : public FriendRecommandView {
 public:
  void close() override;

 protected:
  std::vector<FriendInfoPtr>& list() override;
  std::string loadingText() const override;
  void titleWindow(FriendRecommand& window) override;
  bool refreshesOnEveryShow() const override { return true; }
  void afterAddAll() override {}
};

}  // namespace chat
