/*
 * Builds a paged grid whose cells are made by a function that captures this list, so the list has
 * to outlive the grid's use of it. Each new cell is also kept in m_cells, which is how clear later
 * reaches them to undo tip and handlers.
 */
#include "crafting/petstone/StoneList.h"

#include "crafting/petstone/LingShiItem.h"
#include "items/ItemInfo.h"
#include "shell/paging/PageGrid.h"
#include "shell/tip/ITip.h"
#include "ui/SymbolParts.h"

namespace crafting {

void StoneList::build(core::BaseSpritePane& pane, const std::string& placeholder,
                      const std::string& movie, Shape shape,
                      std::shared_ptr<items::ItemInfo> itemInfo, CellSetUp setUp) {
  m_grid = shell::PageGrid::create(shape.columns, shape.lines, shape.gapX, shape.gapY);
  m_grid->setNewItemFunction([this, movie, itemInfo = std::move(itemInfo),
                              setUp = std::move(setUp)] {
    auto cell = std::make_shared<LingShiItem>(movie);
    cell->setOnOver([itemInfo](LingShiItem& item) {
      // A cell without an entry leaves the item info at the last kind read.
      if (const auto* entry = item.entry()) itemInfo->parsePack(entry->tableId, 1, 0);
    });
    setUp(*cell);
    m_cells.push_back(cell);
    return cell;
  });
  ui::placeInstead(pane, placeholder, m_grid);
}

void StoneList::clear(shell::ITip* tip) {
  for (const auto& cell : m_cells) {
    if (tip) tip->removeTarget(cell->content());
    cell->clear();
  }
  m_cells.clear();
  if (m_grid) m_grid->clear();
}

}  // namespace crafting
