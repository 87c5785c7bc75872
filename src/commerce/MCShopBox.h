#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "items/IBox.h"
#include "platform/core/ListenerScope.h"

namespace ui {
class Button;
class Label;
}  // namespace ui

namespace commerce {

// One item cell of a shop window over the "MCShopBox" symbol of the "Shop" movie: the name,
// price and count labels and the buy button, with an icon holder at (12, 24) above the
// symbol's first three children.
class MCShopBox : public core::BaseSpritePane, public items::IBox {
 public:
  static constexpr const char* ASSET = "Shop";
  static constexpr double ICON_X = 12;
  static constexpr double ICON_Y = 24;

  MCShopBox();
  ~MCShopBox() override;

  // --- IBox
  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }
  void setItemId(int id) override { _itemId = id; }
  int itemId() const { return _itemId; }
  platform::SpritePtr icon() const override { return m_iconHolder; }
  void setIcon(const platform::SpritePtr& icon) override;
  void setLock(bool on) override { _lock = on; }
  void setNum(int count) override;
  void setItemName(const std::string& html) override;
  void setMoneyType(const std::string& name) override { _moneyType = name; }
  // Empty for a price of 0 or below, else the currency name, a blank and the price.
  void setItemPrice(int price) override;
  void setPriceVisible(bool on) override;
  void setLockLight(bool on) override { _lockLight = on; }
  void setLight(bool on) override { _light = on; }
  void onMjLevelUp() override {}
  void setOnBuy(std::function<void()> callback) override { _onBuy = std::move(callback); }

  // The buy button's label.
  void setShowType(const std::string& label);
  void setitemPrice(const std::string& text);

  const std::shared_ptr<ui::Label>& nameLabel() const { return m_name; }
  const std::shared_ptr<ui::Label>& priceLabel() const { return m_price; }
  const std::shared_ptr<ui::Label>& numLabel() const { return m_num; }
  const std::shared_ptr<ui::Button>& buyButton() const { return m_buy; }

 protected:
  void configBaseUI() override;

 private:
  std::shared_ptr<ui::Label> m_name;
  std::shared_ptr<ui::Label> m_price;
  std::shared_ptr<ui::Label> m_num;
  std::shared_ptr<ui::Button> m_buy;
  platform::SpritePtr m_iconHolder;
  platform::ListenerScope m_listeners;
  int _itemId = 0;
  std::string _moneyType;
  std::function<void()> _onBuy;
  bool _lock = false;
  bool _light = false;
  bool _lockLight = false;
};

}  // namespace commerce
