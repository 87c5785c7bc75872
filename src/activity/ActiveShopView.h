#pragma once

#include <memory>

#include "commerce/ShopListGate.h"
#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"

namespace activity {

class ActiveShop;

// The active-value shop: exchanges the month's active value for the goods of shop 8, four to a
// page. It asks for its list at each opening and opens when that list arrives; the page shown
// is kept across openings. While it is open a double tap in the bag sells to it.
class ActiveShopView : public core::SubView {
 public:
  static constexpr int PAGE_MAX_ITEM_NUM = 4;
  static constexpr int SHOP_ID = 8;
  static constexpr int NPC_ID = -1;
  // The price kinds of a good that the client checks before it buys.
  static constexpr int MONEY_INGOT = 1;
  static constexpr int MONEY_ACTIVE = 8;

  ActiveShopView();
  ~ActiveShopView() override;

  // Nothing while open; otherwise asks for the list of shop 8.
  void show() override;
  // Takes the window off the window layer and drops its layout; the goods and the page stay.
  void close() override;
  void clear() override;

  // Shows page p of the goods.
  void page(int p);
  // Buys the good of that slot when its price is covered: active value without a question,
  // ingots after one.
  void exchange(int slot, int tableId);

  int currentPageIndex() const { return _currentPageIndex; }
  const std::shared_ptr<ActiveShop>& layoutObject() const { return m_layout; }

  // The shop the bag sells to while the window is open.
  int npcId = NPC_ID;
  int shopId = SHOP_ID;

 private:
  void getShopItemCallback();
  void render();
  void onMonthValue();
  void buy(int slot, int tableId);

  int _currentPageIndex = 0;
  commerce::ShopListGate m_gate;  // open only on the list asked for
  std::shared_ptr<ActiveShop> m_layout;
  core::DataListener m_onList;
  core::DataListener m_onMonth;
};

}  // namespace activity
