#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chat/friend/FriendInfo.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/Sprite.h"

namespace ui {
class ScrollBar;
}  // namespace ui

namespace activity {

// The login gift's friend picker: one "FriendBox" row per friend, scrolled inside the panel's
// size less its frame; its reported height is always the panel's.
class LoginGiftFriend : public platform::Sprite {
 public:
  static constexpr double ROW_GAP = 1;
  static constexpr double FRAME_WIDTH = 68;
  static constexpr double FRAME_HEIGHT = 98;

  LoginGiftFriend(double width, double height);
  ~LoginGiftFriend() override;

  // Rebuilds the rows; a friend's name is shown as plain text.
  void updateFriendList(const std::vector<chat::FriendInfoPtr>& friends);
  // Called with the friend's name and GUID when a row is tapped.
  void setOnSelectFriend(std::function<void(const std::string&, const std::string&)> fn) {
    m_onSelect = std::move(fn);
  }
  void clear();
  double height() const override { return m_height; }

  const std::vector<platform::SpritePtr>& rows() const { return m_rows; }

 private:
  double m_width;
  double m_height;
  platform::SpritePtr m_rowLayer;
  std::shared_ptr<ui::ScrollBar> m_scroll;
  std::vector<platform::SpritePtr> m_rows;
  std::function<void(const std::string&, const std::string&)> m_onSelect;
  platform::ListenerScope m_listeners;
};

}  // namespace activity
