#pragma once

#include <array>
#include <memory>
#include <vector>

#include "commerce/ShopListGate.h"
#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"

namespace items {
class BoxGrid;
class ItemBase;
}  // namespace items

namespace commerce {

class Shop;

// The NPC shop: the goods of one shop six to a page, bought (or learnt, in a learn shop) by
// the cell's button after a question or by a double tap, and the buy-back list of items sold
// earlier. It opens beside the bag, which sells into it while it is shown. The server owns
// the list, the prices and every outcome; a purchase the player cannot pay is refused here
// before it is sent.
class ShopView : public core::SubView {
 public:
  static constexpr int SHOP_BUY_OR_SELL = 0;
  static constexpr int SHOP_RECYCLE = 1;
  static constexpr int SHOP_TYPE_SHENGWANG = 1;
  static constexpr int SHOP_TYPE_HUNLI = 2;
  static constexpr std::array<int, 2> SILL_SHOP_TYPE_IN_TAB{1, 9};
  static constexpr int PAGE_SIZE = 6;

  // Pages of a list of that many items, six to a page: one for an empty list.
  static int pagesOf(int total);

  ShopView();
  ~ShopView() override;

  // Asks for the shop's list (133) and hears the buy-back list; the window opens when the
  // list arrives. Nothing while it is shown.
  void show() override;
  // Takes the window off, the bag's slots leave shop mode and the body goes.
  void close() override;
  void clear() override;
  // The balance line again; nothing while the window is not shown.
  void updatePlayrAttrInfo();
  // The shop's row is of a learn kind.
  bool isSkillShop() const;

  // The NPC whose shop is asked for; -1 for the shop the bag opens.
  int shopNpcId = -1;
  int shopId = 0;
  // The NPC event kind sent with the request: 1 a shop, 2 a random shop.
  int shopType = 1;
  // The page shown, from 1.
  int currpage = 1;

  // --- Read by tests
  const std::shared_ptr<Shop>& layoutObject() const { return _shop; }
  int shopMoneyType() const { return _shopMoneyType; }
  const std::vector<std::unique_ptr<items::BoxGrid>>& boxList() const { return _boxList; }

 private:
  void onShopList();
  void redraw();
  void render();
  void onTabClick(int tab);
  void onPageClick(int page);
  void showBuyList(int page);
  void showRecycleList(int page);
  void showBalance();
  void onBuyButton(items::BoxGrid& grid);
  void onDoubleTap(items::BoxGrid& grid);
  // Whether the player holds the price in the item's currency; a refusal shows its tip.
  bool canPay(const items::ItemBase& item) const;
  // The question before a purchase; Yes sends it.
  void ask(const std::shared_ptr<items::ItemBase>& item);
  // BuyItem for a good of the list (buy) or of the buy-back list, unguarded: the server
  // answers with item pushes and a new buy-back list.
  void send(const std::shared_ptr<items::ItemBase>& item, bool buy);
  std::string question(const items::ItemBase& item) const;
  bool onBuyTab() const;

  int _shopMoneyType = -1;
  std::shared_ptr<Shop> _shop;
  std::vector<std::unique_ptr<items::BoxGrid>> _boxList;
  items::BoxGrid* _clickBox = nullptr;
  ShopListGate m_gate;
  core::DataListener m_onList;
  core::DataListener m_onRecycle;
  core::DataListener m_onDetail;
};

}  // namespace commerce
