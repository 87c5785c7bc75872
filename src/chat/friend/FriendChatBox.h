#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "chat/friend/IFriendChat.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace chat {

// The container of the open private chat windows, all standing at its origin so that only
// the front one is seen. It reports the screen's size, so the window layer does not centre it.
class FriendChatBox : public IFriendChat {
 public:
  FriendChatBox();
  ~FriendChatBox() override;

  platform::DisplayObjectContainerPtr content() const override { return m_content; }
  void setCallbacks(FriendChat::Callbacks callbacks) override;
  void setTip(shell::ITip* tip) override { m_tip = tip; }
  void getPlayerInfo(const character::PlayerRoleInfo& info) override;
  bool getChatData(const PrivateLine& line, const std::string& guid) override;
  bool hasChat(const std::string& guid) const override { return m_chats.count(guid) > 0; }
  std::size_t chatCount() const override { return m_chats.size(); }

  // The window of that partner, or null.
  std::shared_ptr<FriendChat> chat(const std::string& guid) const;
  // The GUIDs of the open windows in the order they were opened.
  const std::vector<std::string>& openOrder() const { return m_order; }
  // The window in front, or null.
  std::shared_ptr<FriendChat> front() const;

 private:
  void raise(const std::string& guid);
  void closeChat(const std::string& guid);

  platform::SpritePtr m_layer;
  platform::DisplayObjectContainerPtr m_content;
  std::map<std::string, std::shared_ptr<FriendChat>> m_chats;
  std::vector<std::string> m_order;
  FriendChat::Callbacks m_callbacks;
  shell::ITip* m_tip = nullptr;
  platform::ListenerScope m_listeners;
};

}  // namespace chat
