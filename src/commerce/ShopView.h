#pragma once

#include <array>
#include <memory>
#include <vector>

#include "commerce/ShopPagesView.h"

namespace items {
class BoxGrid;
class ItemBase;
}  // namespace items

namespace commerce {

// The NPC shop: the goods of one shop six to a page, bought (or learnt, in a learn shop) by
// the cell's button after a question or by a double tap, and the buy-back list of items sold
// earlier. It opens beside the bag, which sells into it while it is shown. The server owns
// the list, the prices and every outcome; a purchase the player cannot pay is refused here
// before it is sent.
class ShopView : public ShopPagesView {
 public:
  static constexpr int SHOP_TYPE_SHENGWANG = 1;
  static constexpr int SHOP_TYPE_HUNLI = 2;
  static constexpr std::array<int, 2> SILL_SHOP_TYPE_IN_TAB{1, 9};

  ShopView();

  // Asks for the shop's list (133) and hears the buy-back list; the window opens when the
  // list arrives. Nothing while it is shown.
  void show() override;
  void clear() override;
  // The shop's row is of a learn kind.
  bool isSkillShop() const;

  // The NPC whose shop is asked for; -1 for the shop the bag opens.
  int shopNpcId = -1;
  int shopId = 0;
  // The NPC event kind sent with the request: 1 a shop, 2 a random shop.
  int shopType = 1;

 private:
  void onShopList();
  void render() override;
  void showBuyList(int page) override;
  void showRecycleList(int page) override;
  void showBalance() override;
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
};

}  // namespace commerce
