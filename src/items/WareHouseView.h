#pragma once

#include <memory>
#include <vector>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"

namespace items {

class BoxGrid;
class WareHouse;

// The warehouse: container 3 in up to 54 slots beside the bag. A double tap moves an item to
// any free bag slot; locked slots and the next-slot button open slots for ingots. It fills
// once both its layout and the storage list are there.
class WareHouseView : public core::SubView {
 public:
  static constexpr const char* ASSET = "Pack";

  void show() override;
  void close() override;
  void clear() override {}
  void getWareHouseDataCallback();
  void useItemCallBack() { refresh(); }

  const std::shared_ptr<WareHouse>& layout() const { return m_layout; }
  const std::vector<std::unique_ptr<BoxGrid>>& grids() const { return m_grids; }

 private:
  void build();
  void refresh();
  void onClick(BoxGrid& grid);
  void onDoubleClick(BoxGrid& grid);
  void openNext();
  void askToOpen(int index);
  void sort();

  std::shared_ptr<WareHouse> m_layout;
  std::vector<std::unique_ptr<BoxGrid>> m_grids;
  core::DataListener m_refresh;
  core::DataListener m_listArrived;
};

}  // namespace items
