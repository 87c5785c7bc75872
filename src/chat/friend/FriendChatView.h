#pragma once

#include <memory>
#include <string>

#include "character/PlayerRoleInfo.h"
#include "chat/friend/DetailRequest.h"
#include "chat/friend/FriendChat.h"
#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"

namespace chat {

class IFriendChat;
struct ChatRecord;

// Private chat: one window per partner in one container, which the window layer shows as one
// window. A chat opens once the partner's detail has arrived; a partner's lines that find no
// open window wait in the unread store of the notice.
class FriendChatView : public core::SubView {
 public:
  static constexpr const char* ASSET = "FriendChat";
  // Texts: the movie's loading text, and the title and content of the wait tip.
  static constexpr int LOADING_TEXT = 1710;
  static constexpr int WAIT_TITLE = 1711;
  static constexpr int WAIT_CONTENT = 1712;
  static constexpr const char* BLACKLIST_CONFIRM = "此玩家在你的黑名单列表中，确定加为好友吗？";
  static constexpr const char* IN_BLACKLIST = "该玩家已在你的黑名单中";

  // Shows the wait tip and asks for the partner's detail; its reply opens or raises his window
  // and moves his unread lines into it. Nothing for the own GUID.
  void privateChat(const std::string& guid);
  // A received private line: `own` for the server's copy of a line the player sent.
  void updateMsg(const ChatRecord& record, bool own);
  // Moves the partner's unread lines into his window.
  void getMsgCache(const std::string& guid);

  // Shows the container with the window of the partner whose detail came last.
  void show() override;
  void close() override;
  // The container and its windows stay for the run.
  void clear() override {}

  const std::shared_ptr<IFriendChat>& container() const { return m_box; }

 private:
  void onDetail(const character::PlayerRoleInfo& info);
  void render();
  // Opens or raises the partner's window and moves his unread lines.
  void openPartner();
  bool onSendChat(const FriendChat::Send& send);
  void onFriendList();
  void onClose();
  void onView(const character::PlayerRoleInfo& info);
  void onAddFriend(const character::PlayerRoleInfo& info);
  void onDelFriend(const character::PlayerRoleInfo& info);
  void onBlackList(const character::PlayerRoleInfo& info);

  std::shared_ptr<IFriendChat> m_box;
  // The partner whose detail arrived last; no id before the first.
  character::PlayerRoleInfo m_partner;
  bool m_hasPartner = false;
  DetailRequest m_detail{[this](character::PlayerRoleInfo& info) { onDetail(info); }};
  core::DataListener m_friendListListener{[this] { onFriendList(); }};
};

}  // namespace chat
