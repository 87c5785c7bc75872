#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "commerce/ShopListGate.h"
#include "commerce/ShopTablesConfig.h"
#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"

namespace items {
class BoxGrid;
class ItemBase;
}  // namespace items

namespace commerce {

class Shop;

// The family shop: the goods of shop 10 six to a page, bought for family contribution once the
// family has researched them, and the buy-back list. The leader starts a research from a
// cell's research button; the other members see that a good is not researched. It opens
// beside the bag, which sells into it while it is shown. The server owns the list, the
// research states and every outcome.
class FamilyShopView : public core::SubView {
 public:
  static constexpr int SHOP_BUY_OR_SELL = 0;
  static constexpr int SHOP_RECYCLE = 1;
  static constexpr int SHOP_ID = ShopTablesConfig::SHOP_FAMILY;

  FamilyShopView();
  ~FamilyShopView() override;

  // Nothing while shown; otherwise asks for the list of shop 10, hears the buy-back list and
  // the family results, and shows the bag. The window opens when the list arrives.
  void show() override;
  // Takes the window off and drops its body and listeners; the bag leaves shop mode and stays.
  void close() override;
  void clear() override;
  // The balance line again; nothing while the window is not shown.
  void updatePlayrAttrInfo();
  // A research success marks every good of the researched table id and redraws the page.
  void onDevelopCallBack();

  // The page shown, from 1.
  int currpage = 1;
  // The shop the bag sells to while the window is shown.
  int npcId = -1;
  int shopId = SHOP_ID;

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
  // The research button and its tip, the price text and the buy button of one buy-list cell.
  void drawCell(std::size_t index, bool leader);
  // The red tint of a cell's icon: a good the family cannot research yet, or one the player
  // cannot pay.
  void tint(items::BoxGrid& grid) const;
  void onTap(items::BoxGrid& grid);
  void onDoubleTap(items::BoxGrid& grid);
  void onDevelop(items::BoxGrid& grid);
  bool onBuyTab() const;

  int _shopMoneyType = -1;
  std::shared_ptr<Shop> _shop;
  std::vector<std::unique_ptr<items::BoxGrid>> _boxList;
  items::BoxGrid* _clickBox = nullptr;
  std::optional<std::int64_t> m_clickedAt;  // loop time of the last single tap's action
  ShopListGate m_gate;
  core::DataListener m_onList;
  core::DataListener m_onRecycle;
  core::DataListener m_onResult;
  core::DataListener m_onDetail;
};

}  // namespace commerce
