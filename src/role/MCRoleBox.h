#pragma once

#include <functional>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "items/IBox.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace role {

// One equipment slot over a slot symbol (`MC_Box_FaBao` and the other nine) of the movie
// "RoleDetailInfo": the highlight `MCLight`, the upgrade button `BtnUpdate`, the kind mark
// `BgType` when the symbol has one, and an icon holder under the highlight. An equipment slot
// shows no lock, count, name or price.
class MCRoleBox : public core::BaseSpritePane, public items::IBox, public items::IBoxUpdateUI {
 public:
  static constexpr const char* ASSET = "RoleDetailInfo";
  // Where the icon holder sits inside the slot.
  static constexpr double ICON_INSET = 3;

  // Binds that slot symbol of "RoleDetailInfo", whichever window builds the slot.
  explicit MCRoleBox(const std::string& symbol);
  ~MCRoleBox() override;

  platform::DisplayObjectContainerPtr content() const override { return Instance(); }
  platform::SpritePtr icon() const override { return m_icon; }
  // Adds the picture to the holder; none removes the holder's first picture.
  void setIcon(const platform::SpritePtr& icon) override;
  void setItemId(int id) override { m_itemId = id; }
  int itemId() const { return m_itemId; }
  void setLight(bool on) override;
  void setLockLight(bool on) override { setLight(on); }
  bool light() const;
  void setUpdateVisible(bool on) override;
  void setOnUpdateEquip(std::function<void()> callback) override {
    m_onUpdateEquip = std::move(callback);
  }
  platform::DisplayObjectPtr btnUpdate() const override { return m_btnUpdate; }
  platform::DisplayObjectPtr bgType() const { return m_bgType; }

  void setLock(bool) override {}
  void setNum(int) override {}
  void setItemName(const std::string&) override {}
  void setMoneyType(const std::string&) override {}
  void setItemPrice(int) override {}
  void setOnBuy(std::function<void()>) override {}
  void onMjLevelUp() override {}
  void updateBgType(int) {}

 protected:
  void configBaseUI() override;

 private:
  platform::SpritePtr m_icon;
  platform::DisplayObjectPtr m_light;
  platform::DisplayObjectPtr m_btnUpdate;
  platform::DisplayObjectPtr m_bgType;
  std::function<void()> m_onUpdateEquip;
  int m_itemId = 0;
  platform::ListenerScope m_listeners;
};

}  // namespace role
