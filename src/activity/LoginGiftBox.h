#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "activity/LoginGiftData.h"
#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace items {
class ItemInfo;
class ItemTip;
}  // namespace items
namespace platform {
class TextField;
}  // namespace platform
namespace shell {
class ITip;
}  // namespace shell
namespace ui {
class Button;
}  // namespace ui

namespace activity {

// One day of the login gift, the symbol "LoginGiftBox" of the "LoginGift" movie: the day
// number, the claim button or the claimed mark, the give button with its friend chooser, and
// up to five item slots filled at the first rendering.
class LoginGiftBox : public core::BaseSpritePane, public core::IContent {
 public:
  static constexpr int SLOT_COUNT = 5;
  static constexpr const char* GIVE = "赠送";
  static constexpr const char* GIVEN = "已赠送";

  LoginGiftBox();
  ~LoginGiftBox() override;

  // Renders the day; the slots are filled only the first time.
  void setData(const LoginGiftItemInfoPtr& info);
  const LoginGiftItemInfoPtr& data() const { return m_info; }
  void setChooseFriendTxt(const std::string& name);
  const std::string& chooseFriendGuid() const { return m_friendGuid; }
  // Setting re-evaluates the give button.
  void setChooseFriendGuid(const std::string& guid);
  void setTip(shell::ITip* tip) { m_tip = tip; }
  void setItemInfo(std::shared_ptr<items::ItemInfo> info) { m_itemInfo = std::move(info); }
  void setTipSp(std::shared_ptr<items::ItemTip> sprite) { m_tipSprite = std::move(sprite); }
  void setOnGetGift(std::function<void(const LoginGiftItemInfoPtr&)> fn) {
    m_onGet = std::move(fn);
  }
  void setOnGiveToFriend(std::function<void(const std::string&, int)> fn) {
    m_onGive = std::move(fn);
  }
  void setOnShowFriendList(std::function<void(LoginGiftBox&)> fn) { m_onChoose = std::move(fn); }
  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }
  // Drops the box's listeners and hover-tip registrations.
  void clear();

  // --- Read by tests
  const std::shared_ptr<ui::Button>& getButton() const { return m_get; }
  const std::shared_ptr<ui::Button>& giveButton() const { return m_give; }
  const std::shared_ptr<ui::Button>& chooseButton() const { return m_choose; }
  const platform::DisplayObjectPtr& hadGetMark() const { return m_hadGet; }
  platform::DisplayObjectContainerPtr slot(int index) const;

 protected:
  void configBaseUI() override;

 private:
  void fillSlots();
  void showGive();
  static void enable(ui::Button& button, bool on);

  LoginGiftItemInfoPtr m_info;
  bool m_filled = false;
  std::string m_friendGuid;
  std::shared_ptr<ui::Button> m_get;
  std::shared_ptr<ui::Button> m_give;
  std::shared_ptr<ui::Button> m_choose;
  platform::DisplayObjectPtr m_hadGet;
  std::shared_ptr<platform::TextField> m_day;
  std::array<platform::DisplayObjectContainerPtr, SLOT_COUNT> m_slots;
  shell::ITip* m_tip = nullptr;
  std::shared_ptr<items::ItemInfo> m_itemInfo;
  std::shared_ptr<items::ItemTip> m_tipSprite;
  std::function<void(const LoginGiftItemInfoPtr&)> m_onGet;
  std::function<void(const std::string&, int)> m_onGive;
  std::function<void(LoginGiftBox&)> m_onChoose;
  platform::ListenerScope m_listeners;
  platform::ListenerScope m_slotListeners;
};

}  // namespace activity
