/*
 * Declares the window that turns gift data and friend lists into boxes and a picker, and reports
 * the user's choices through four stored callbacks. It owns the boxes, the picker and the tip
 * objects, but only borrows the tip service and the box whose friend is being chosen.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/ILoginGift.h"
#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace items {
class ItemInfo;
class ItemTip;
}  // namespace items
namespace platform {
class TextField;
}  // namespace platform
namespace ui {
class ScrollBar;
}  // namespace ui

namespace activity {

class LoginGiftFriend;

// The login gift window, the symbol "Win" of the "LoginGift" movie: the day boxes where
// `_item0` stood, scrolled inside `_scrollbarArea`'s size, the friend picker `_mcSelectFriend`
// added back while it is open, and the info text `_txtInfo`.
class LoginGift : public core::TitleWindow, public ILoginGift {
 public:
  // The boxes and the friend rows load their symbols from this movie too.
  static constexpr const char* ASSET = "LoginGift";
  // Vertical space between the bottom of one day box and the top of the next.
  static constexpr double BOX_GAP = 5;

  LoginGift();
  ~LoginGift() override;

  // --- ILoginGift
  platform::DisplayObjectContainerPtr content() const override;
  void updateGiftList(const std::vector<LoginGiftItemInfoPtr>& list) override;
  void updateFriendList(const std::vector<chat::FriendInfoPtr>& friends) override;
  void setOnGiveToFrind(std::function<void(const std::string&, int)> fn) override {
    m_onGive = std::move(fn);
  }
  void setOnGetGift(std::function<void(const LoginGiftItemInfoPtr&)> fn) override {
    m_onGet = std::move(fn);
  }
  void setOnClose(std::function<void()> fn) override { m_onClose = std::move(fn); }
  void clear() override;
  void setInfoStr(const std::string& text) override;
  // Only stored here; boxes copy the pointer when they are created, so a later call does not reach
  // existing ones.
  void setTip(shell::ITip* tip) override { m_tip = tip; }
  void setOnShowFriendList(
      std::function<void(const LoginGiftItemInfoPtr&, LoginGiftBox&)> fn) override {
    m_onShowFriends = std::move(fn);
  }
  void showFriendList(const LoginGiftItemInfoPtr& info, LoginGiftBox& box) override;

  // --- Read by tests
  const std::vector<std::shared_ptr<LoginGiftBox>>& boxes() const { return m_boxes; }
  const std::shared_ptr<LoginGiftFriend>& picker() const { return m_picker; }
  bool pickerShown() const;
  const platform::SpritePtr& boxLayer() const { return m_boxLayer; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void hidePicker();

  platform::SpritePtr m_boxLayer;
  std::shared_ptr<ui::ScrollBar> m_scroll;
  // Held here because the panel is off the display list while the picker is closed.
  platform::DisplayObjectPtr m_pickerPanel;
  std::shared_ptr<LoginGiftFriend> m_picker;
  std::shared_ptr<platform::TextField> m_info;
  std::vector<std::shared_ptr<LoginGiftBox>> m_boxes;
  // Not owned: points to the box that last asked for the picker, null before that and after
  // clear().
  LoginGiftBox* m_chosenBox = nullptr;
  // Not owned, and it may be null, in which case the slots get no hover tips.
  shell::ITip* m_tip = nullptr;
  std::shared_ptr<items::ItemInfo> m_itemInfo;
  std::shared_ptr<items::ItemTip> m_tipSprite;
  std::function<void(const std::string&, int)> m_onGive;
  std::function<void(const LoginGiftItemInfoPtr&)> m_onGet;
  std::function<void()> m_onClose;
  std::function<void(const LoginGiftItemInfoPtr&, LoginGiftBox&)> m_onShowFriends;
  mutable platform::DisplayObjectContainerPtr m_content;
  // Holds the outside-press listener, needed only while the picker is open.
  platform::ListenerScope m_stageListeners;
};

}  // namespace activity
