#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/mvc/window/BaseSpritePane.h"

namespace items {
class ItemInfo;
}
namespace shell {
class ITip;
class PageGrid;
}  // namespace shell

namespace crafting {

class LingShiItem;

// The paged list of stone kinds that the stone tabs share: LingShiItem cells of the tab's movie
// on a grid where a placeholder stood. The pointer over a cell reads its kind into the tab's
// item info, which the hover tip shows.
class StoneList {
 public:
  struct Shape {
    int columns;
    int lines;
    int gapX;
    int gapY;
  };
  using CellSetUp = std::function<void(LingShiItem&)>;

  // setUp gives each new cell the tab's own handlers.
  void build(core::BaseSpritePane& pane, const std::string& placeholder, const std::string& movie,
             Shape shape, std::shared_ptr<items::ItemInfo> itemInfo, CellSetUp setUp);
  // Takes the cells off the tip when one is given, and clears them and the grid.
  void clear(shell::ITip* tip = nullptr);

  const std::shared_ptr<shell::PageGrid>& grid() const { return m_grid; }
  const std::vector<std::shared_ptr<LingShiItem>>& cells() const { return m_cells; }

 private:
  std::shared_ptr<shell::PageGrid> m_grid;
  std::vector<std::shared_ptr<LingShiItem>> m_cells;
};

}  // namespace crafting
