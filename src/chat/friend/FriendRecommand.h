#pragma once

#include <memory>
#include <vector>

#include "chat/friend/IFriendRecommand.h"
#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace ui {
class DialogBox;
class ScrollBar;
}  // namespace ui

namespace chat {

class FriendRecommandItem;

// The window of the recommendations and the added-me dialogs (symbol "Win"): a scrolled
// column of players at the `_McItem` placeholder and the add-all button `_Add`.
class FriendRecommand : public core::TitleWindow, public IFriendRecommand {
 public:
  static constexpr const char* ASSET = "FriendRecommand";
  static constexpr double ITEM_GAP_Y = 5;
  static constexpr double SHOW_WIDTH = 389;
  static constexpr double SHOW_HEIGHT = 224;

  FriendRecommand();
  ~FriendRecommand() override;

  void setData(const std::vector<FriendInfoPtr>& records) override;
  void setTitle(const std::string& title) override;
  std::string title() const;
  platform::DisplayObjectContainerPtr content() const override;
  const std::vector<std::shared_ptr<FriendRecommandItem>>& items() const { return m_items; }
  // Takes every row off.
  void clearItems();

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  std::vector<FriendInfoPtr> m_records;
  std::vector<std::shared_ptr<FriendRecommandItem>> m_items;
  std::shared_ptr<ui::DialogBox> m_frame;
  platform::SpritePtr m_itemLayer;
  std::shared_ptr<ui::ScrollBar> m_scroll;
  mutable platform::DisplayObjectContainerPtr m_content;
  platform::ListenerScope m_listeners;
};

}  // namespace chat
