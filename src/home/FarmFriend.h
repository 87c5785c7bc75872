#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "chat/friend/FriendInfo.h"
#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"

namespace shell {
class ITip;
class PageGrid;
}  // namespace shell

namespace home {

class FriendBox;

// The farm's friend panel, the symbol "Friend" of the farm movie: a paged column of five
// friend rows where `_item0` stood (friends with something to do first, then those online,
// then those offline), and `_NullText` when nobody is listed.
class FarmFriend : public core::BaseSpritePane {
 public:
  static constexpr int ROWS = 5;
  static constexpr const char* HOVER_TIP = "点击进入好友灵田";

  FarmFriend(std::function<void(const chat::FriendInfoPtr&)> chosen, shell::ITip* tip);
  ~FarmFriend() override;

  // The friends to list, in their panel order.
  static std::vector<chat::FriendInfoPtr> ordered(const std::vector<chat::FriendInfoPtr>& friends);
  void update(const std::vector<chat::FriendInfoPtr>& friends);
  // Marks the row of the record; null marks none.
  void setSelected(const chat::FriendInfoPtr& record);

  // --- Read by tests
  const std::shared_ptr<shell::PageGrid>& grid() const { return m_grid; }
  const std::vector<std::shared_ptr<FriendBox>>& rows() const { return m_rows; }

 protected:
  void configBaseUI() override;

 private:
  void markSelected();

  std::function<void(const chat::FriendInfoPtr&)> m_chosen;
  shell::ITip* m_tip;
  chat::FriendInfoPtr m_selected;
  std::shared_ptr<shell::PageGrid> m_grid;
  std::vector<std::shared_ptr<FriendBox>> m_rows;
  platform::DisplayObjectPtr m_nullText;
  platform::ListenerScope m_listeners;
};

}  // namespace home
