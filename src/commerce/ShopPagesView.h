#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commerce/ShopListGate.h"
#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"

namespace core {
struct ActionRecord;
}  // namespace core

namespace items {
class BoxGrid;
}  // namespace items

namespace commerce {

class Shop;

// What the NPC and family shops share: the shop body with its six cells, its buy and buy-back
// tabs six goods to a page, the window placed beside the bag, the balance line following the
// player's detail, and the close that leaves the bag's shop mode. Each shop fills its pages,
// its cells and its balance.
class ShopPagesView : public core::SubView {
 public:
  static constexpr int SHOP_BUY_OR_SELL = 0;
  static constexpr int SHOP_RECYCLE = 1;
  static constexpr int PAGE_SIZE = 6;

  // Pages of a list of that many items, six to a page: one for an empty list.
  static int pagesOf(int total);

  ~ShopPagesView() override;

  // Takes the window off, the bag's slots leave shop mode and the body goes.
  void close() override;
  // The balance line again; nothing while the window is not shown.
  void updatePlayrAttrInfo();

  // The page shown, from 1.
  int currpage = 1;

  // --- Read by tests
  const std::shared_ptr<Shop>& layoutObject() const { return _shop; }
  int shopMoneyType() const { return _shopMoneyType; }
  const std::vector<std::unique_ptr<items::BoxGrid>>& boxList() const { return _boxList; }

 protected:
  // The window once its list has come: the body's movie is loaded the first time.
  void redraw();
  // Makes the body with a grid per cell, `made` wiring each grid, and opens it on its buy tab.
  void buildBody(bool developLayer, const std::function<void(items::BoxGrid&)>& made);
  // Puts the body beside the bag when it is not yet shown; the bag's slots sell into it.
  void place();
  void onTabClick(int tab);
  void onPageClick(int page);
  bool onBuyTab() const;
  // The balance line follows the player's detail while the window is up.
  void followDetail();
  // Drops the listeners of the list, the buy-back list and the detail, and the body.
  void dropBody(const core::ActionRecord& listRecord);

  virtual void render() = 0;
  virtual void showBuyList(int page) = 0;
  virtual void showRecycleList(int page) = 0;
  virtual void showBalance() = 0;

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
