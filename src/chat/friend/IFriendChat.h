#pragma once

#include <cstddef>
#include <string>

#include "chat/friend/FriendChat.h"
#include "core/mvc/window/IContent.h"

namespace chat {

// The private chat container as its view uses it: every partner's window, one in front.
class IFriendChat : public core::IContent {
 public:
  // Given to every window; onClose runs after the window has gone.
  virtual void setCallbacks(FriendChat::Callbacks callbacks) = 0;
  virtual void setTip(shell::ITip* tip) = 0;
  // Updates and raises the window of that player, or opens one.
  virtual void getPlayerInfo(const character::PlayerRoleInfo& info) = 0;
  // Appends the line to that partner's window; false when none is open.
  virtual bool getChatData(const PrivateLine& line, const std::string& guid) = 0;
  virtual bool hasChat(const std::string& guid) const = 0;
  virtual std::size_t chatCount() const = 0;
};

}  // namespace chat
