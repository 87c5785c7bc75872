#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "commerce/ShopPagesView.h"
#include "commerce/ShopTablesConfig.h"
#include "core/mvc/connection/DataListener.h"

namespace items {
class BoxGrid;
}  // namespace items

namespace commerce {

// The family shop: the goods of shop 10 six to a page, bought for family contribution once the
// family has researched them, and the buy-back list. The leader starts a research from a
// cell's research button; the other members see that a good is not researched. It opens
// beside the bag, which sells into it while it is shown. The server owns the list, the
// research states and every outcome.
class FamilyShopView : public ShopPagesView {
 public:
  static constexpr int SHOP_ID = ShopTablesConfig::SHOP_FAMILY;

  FamilyShopView();

  // Nothing while shown; otherwise asks for the list of shop 10, hears the buy-back list and
  // the family results, and shows the bag. The window opens when the list arrives.
  void show() override;
  // Drops the body and the listeners; the bag stays.
  void clear() override;
  // A research success marks every good of the researched table id and redraws the page.
  void onDevelopCallBack();

  // The shop the bag sells to while the window is shown.
  int npcId = -1;
  int shopId = SHOP_ID;

 private:
  void onShopList();
  void render() override;
  void showBuyList(int page) override;
  void showRecycleList(int page) override;
  void showBalance() override;
  // The research button and its tip, the price text and the buy button of one buy-list cell.
  void drawCell(std::size_t index, bool leader);
  // The red tint of a cell's icon: a good the family cannot research yet, or one the player
  // cannot pay.
  void tint(items::BoxGrid& grid) const;
  void onTap(items::BoxGrid& grid);
  void onDoubleTap(items::BoxGrid& grid);
  void onDevelop(items::BoxGrid& grid);

  std::optional<std::int64_t> m_clickedAt;  // loop time of the last single tap's action
  core::DataListener m_onResult;
};

}  // namespace commerce
