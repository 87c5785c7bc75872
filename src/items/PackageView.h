#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"
#include "items/ItemBase.h"

namespace items {

class BoxGrid;
class Package;

// The bag: container 0 in pages of 20 slots. A tap pins an item's tooltip with its options,
// a double tap uses it (or stores or sells it beside the warehouse or a shop), a tap on a
// locked slot offers to open slots. The contents arrive as item pushes; the window redraws
// after each item reply while it is open. Its shop button, shown while the player's VIP level
// holds the shop, opens the bag's own shop (101, no NPC) beside it.
class PackageView : public core::SubView {
 public:
  static constexpr const char* ASSET = "Pack";

  void show() override;
  void close() override;
  void hide();
  void clear() override {}
  void setWarehouseVisible(bool on);
  // Sends the use request of the grid's item; flag 1 uses the whole stack.
  void useItem(const BoxGrid& grid, int flag = 0);
  void useItemCallBack();
  void NewItemCallBack();
  // The option labels of an item in a grid of that type.
  std::vector<std::string> getMenuList(int gridType, const ItemBase& item) const;

  const std::shared_ptr<Package>& layout() const { return m_layout; }
  const std::vector<std::unique_ptr<BoxGrid>>& grids() const { return m_grids; }

 private:
  void build();
  void open();
  void refresh();
  void updateWarehouseButton();
  void onClick(BoxGrid& grid);
  void onDoubleClick(BoxGrid& grid);
  void onOption(const std::string& label);
  void askToOpen(int index);
  void moveToWarehouse(const ItemBase& item);
  void discard(const ItemBase& item);
  void sell(const ItemBase& item);
  void sort();
  void useAll();
  void toggleWarehouse();
  // The player's VIP level holds the bag's shop.
  bool canUseShop() const;
  // The shop button: closes the NPC shop when it is shown, else opens the bag's shop.
  void toggleShop();

  std::shared_ptr<Package> m_layout;
  std::vector<std::unique_ptr<BoxGrid>> m_grids;
  BoxGrid* m_tapped = nullptr;
  bool m_warehouseVisible = false;
  core::DataListener m_refresh;
  core::DataListener m_newItem;
};

}  // namespace items
