#pragma once

#include <memory>
#include <string>
#include <vector>

#include "chat/friend/FriendInfo.h"
#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"

namespace chat {

class FriendAdd;
class FriendWin;

// The friend window's view, and the one place where every feature sends relation
// operations and opens a listed player's details. Its layout and add-by-name dialog are
// made on first use and kept for the run.
class FriendListView : public core::SubView {
 public:
  // Tab numbers (not relation groups).
  static constexpr int GROUP_FRIEND = 0;
  static constexpr int GROUP_RECENTCONTACT = 1;
  static constexpr int GROUP_BLACK = 2;

  FriendListView();
  ~FriendListView() override;

  void show() override;
  void close() override;
  void clear() override {}

  // Once per run: patches the module's replies and asks for the relation lists.
  void init();
  // Hands the current tab's list to the window again, once it has been rendered.
  void update();
  // Opens the dialog of the players who added the player as a friend.
  void confirmWhichAddMe();
  // Shows the add-by-name dialog when hidden, hides it when shown.
  void switchFriendAdd();
  // Adds the player to the relation group; the name travels only with an add to the friends.
  void requestAddFriend(const std::string& guid, int group, const std::string& name = "");
  // Asks to confirm, then deletes the entry from its group.
  void onDeleteFriend(const FriendInfoPtr& entry);
  // Opens the player's details, or shows that the player is offline.
  void requestLookup(const FriendInfo& entry);

  int currentTab() const { return m_tab; }
  const std::shared_ptr<FriendWin>& friendWin() const { return m_win; }
  const std::shared_ptr<FriendAdd>& friendAdd() const { return m_add; }

 private:
  void render();
  const std::vector<FriendInfoPtr>& tabList() const;
  void selectTab(int tab);
  void onOnLineState();
  void onFirstRecommand();
  void announceOpened();
  void requestDelectFriend(const FriendInfo& entry);
  void onEnterFarm(const FriendInfo& entry);
  void onChatShow(const FriendInfo& entry);
  void onSendMail(const FriendInfo& entry);
  void onMoveFriend(const FriendInfo& entry, int group);
  void showOfflineTip();

  std::shared_ptr<FriendWin> m_win;
  std::shared_ptr<FriendAdd> m_add;
  bool m_rendered = false;
  bool m_listArrived = false;
  bool m_inited = false;
  int m_tab = GROUP_FRIEND;
  core::DataListener m_onList;
  core::DataListener m_onUpdate;
  core::DataListener m_onState;
  core::DataListener m_onRecommand;
  core::DataListener m_onTree;
};

}  // namespace chat
