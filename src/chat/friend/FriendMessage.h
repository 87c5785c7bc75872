#pragma once

#include <memory>

#include "chat/friend/IFriendMessage.h"
#include "platform/display/declarations.h"

namespace chat {

class FriendMessageBox;

// The unread-message notice: a plain container holding one box at the lower right of the
// stage.
class FriendMessage : public IFriendMessage {
 public:
  // The design point of the box: 40 px left of the right edge, 10 px below the bottom edge.
  static constexpr platform::Point fromXY{760, 490};
  // Pixels risen and opacity gained per slide tick; the box never rises above mostEndPoint.
  static constexpr double smSpeed = 15;
  static constexpr double alphaSpeed = 0.4;
  static constexpr double mostEndPoint = -30;

  FriendMessage();
  ~FriendMessage() override;

  platform::DisplayObjectContainerPtr content() const override;
  void setOnAddFriend(Callback callback) override { m_onAddFriend = std::move(callback); }
  void setOnOpenMsg(Callback callback) override { m_onOpenMsg = std::move(callback); }
  void setOnIgnoreMsg(Callback callback) override { m_onIgnoreMsg = std::move(callback); }
  void msg(const PrivateLine& line) override;
  void msgCount(std::size_t count) override;
  void playerInfo(const character::PlayerRoleInfo& info) override;
  void reposition(int minWidth, int minHeight, int maxWidth, int maxHeight,
                  platform::Point clip) override;
  void hideBox() override;

  const std::shared_ptr<FriendMessageBox>& box() const { return m_box; }

 private:
  platform::SpritePtr m_content;
  std::shared_ptr<FriendMessageBox> m_box;
  Callback m_onAddFriend;
  Callback m_onOpenMsg;
  Callback m_onIgnoreMsg;
};

}  // namespace chat
