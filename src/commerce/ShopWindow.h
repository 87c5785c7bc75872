#pragma once

#include "commerce/ShopTablesConfig.h"
#include "commerce/ShopView.h"
#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/PlaceholderView.h"

namespace commerce {

// A shop window as the bag sees it: while it is open the bag's slots offer sales, and it
// opens the bag beside it. It sells to the shop it names.
class ShopWindow : public core::PlaceholderView {
 public:
  void show() override;
  void close() override;

  int npcId = 0;
  int shopId = 0;
};

// The family shop: asks for its list (shop 10) and opens when it arrives, hearing the family
// results while it is open. Only the leader may research an item.
class FamilyShopView : public ShopWindow {
 public:
  static constexpr int SHOP_ID = ShopTablesConfig::SHOP_FAMILY;

  // Nothing while open; otherwise asks for the list, hears the results and opens the bag.
  void show() override;
  void close() override;
  // Researches the item of the cell shown (0 to 9) for the leader; others are told the item
  // is not researched.
  void research(int itemId, int cell);

 private:
  void onList();
  void onResult();

  bool m_waiting = false;  // the list was asked for and has not arrived
  core::DataListener m_listHeard;
  core::DataListener m_resultHeard;
};

}  // namespace commerce
