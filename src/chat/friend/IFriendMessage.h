#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "core/mvc/window/IContent.h"
#include "platform/display/Point.h"

namespace character {
struct PlayerRoleInfo;
}

namespace chat {

struct PrivateLine;

// The notice of unread private lines as its view uses it.
class IFriendMessage : public core::IContent {
 public:
  // Each called with the GUID of the sender shown.
  using Callback = std::function<void(const std::string& guid)>;

  virtual void setOnAddFriend(Callback callback) = 0;
  virtual void setOnOpenMsg(Callback callback) = 0;
  virtual void setOnIgnoreMsg(Callback callback) = 0;
  // Shows the sender's line, unless the box is shown already.
  virtual void msg(const PrivateLine& line) = 0;
  virtual void msgCount(std::size_t count) = 0;
  // Shows the player's head picture when he is the sender shown.
  virtual void playerInfo(const character::PlayerRoleInfo& info) = 0;
  // Places the box for the stage limits and the stage clip.
  virtual void reposition(int minWidth, int minHeight, int maxWidth, int maxHeight,
                          platform::Point clip) = 0;
  // Empties the box and takes it out of the notice.
  virtual void hideBox() = 0;
};

}  // namespace chat
