#pragma once

#include <functional>
#include <vector>

#include "chat/friend/FriendInfo.h"
#include "core/mvc/window/IContent.h"

namespace shell {
class ITip;
}  // namespace shell

namespace chat {

// The friend window's layout as its view drives it.
class IFriendWin : public core::IContent {
 public:
  using EntryHandler = std::function<void(const FriendInfoPtr&)>;

  // Renders the list of the current tab.
  virtual void getFriendList(const std::vector<FriendInfoPtr>& list) = 0;
  // Selects the tab (a tab number of FriendListView) without a tap.
  virtual void onOpenFriendType(int tab) = 0;
  virtual void setTip(shell::ITip* tip) = 0;

  std::function<void()> onClose;
  std::function<void()> onFriend;
  std::function<void()> onRecent;
  std::function<void()> onBlackList;
  std::function<void()> onAdd;
  EntryHandler onChatShow;
  EntryHandler onSendMail;
  EntryHandler onShowPerson;
  EntryHandler onEnterFarm;
  EntryHandler onDeleteFriend;
  // Moves the entry to the relation group.
  std::function<void(const FriendInfoPtr&, int group)> onMoveFriend;
};

}  // namespace chat
