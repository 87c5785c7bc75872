#pragma once

#include <functional>
#include <memory>

#include "core/mvc/window/BaseSpritePane.h"
#include "items/ItemBase.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace platform {
class TextField;
}  // namespace platform
namespace shell {
class ITip;
}  // namespace shell

namespace activity {

// One good of the active-value shop, the symbol "ItemInfo" of the "ActiveShop" movie: its
// picture, name, level requirement and price, and the exchange button. A row keeps the slot
// and table id of the good it shows.
class ActiveShopItem : public core::BaseSpritePane {
 public:
  static constexpr const char* NO_LEVEL = "无等级限制";

  explicit ActiveShopItem(std::function<void(int slot, int tableId)> onExchange);
  ~ActiveShopItem() override;

  // Shows the good and registers its preview as the row's hover tip.
  void setData(const items::ItemBase& good, shell::ITip* tip);
  // Drops the row's hover tip.
  void clearTip();
  int slot() const { return m_slot; }
  int tableId() const { return m_tableId; }
  double rowHeight() const { return _spriteInstance->height(); }

 protected:
  void configBaseUI() override;

 private:
  std::shared_ptr<platform::DisplayObjectContainer> m_icon;
  std::shared_ptr<platform::TextField> m_name;
  std::shared_ptr<platform::TextField> m_level;
  std::shared_ptr<platform::TextField> m_cost;
  int m_slot = -1;
  int m_tableId = 0;
  shell::ITip* m_tip = nullptr;
  std::function<void(int, int)> m_onExchange;
  platform::ListenerScope m_listeners;
};

}  // namespace activity
