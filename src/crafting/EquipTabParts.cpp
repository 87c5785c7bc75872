/*
 * Builds and tears down the grid and attribute box that two tabs share. The grid asks for cells
 * through a factory, which also records them in m_cells so that light() and clear() can reach them
 * all.
 */
#include "crafting/EquipTabParts.h"

#include "crafting/EquipBox.h"
#include "shell/paging/PageGrid.h"
#include "shell/tip/ITip.h"
#include "ui/SymbolParts.h"
#include "ui/VBox.h"

namespace crafting {

void EquipTabParts::build(core::BaseSpritePane& pane, double attrSpacing, CellAction onClick,
                          CellTest isSelected, std::function<void()> onPageChange) {
  m_isSelected = std::move(isSelected);
  m_attrBox = std::make_shared<ui::VBox>(attrSpacing);
  ui::placeInstead(pane, "_McAttrLabel", m_attrBox);

  m_grid = shell::PageGrid::create(GRID_COLUMNS, GRID_LINES, 0, GRID_GAP_Y);
  m_grid->setShowPageBtnLayer(false);
  // The factory and the out handler hold this object's address, so it must stay in place while the
  // grid lives. m_isSelected is set beforehand because hovering already uses it.
  m_grid->setNewItemFunction([this, onClick = std::move(onClick)] {
    auto cell = std::make_shared<EquipBox>();
    cell->setOnClick(onClick);
    cell->setOnOver([](EquipBox& box) { box.setLight(true); });
    cell->setOnOut([this](EquipBox& box) { box.setLight(m_isSelected(box)); });
    m_cells.push_back(cell);
    return cell;
  });
  m_grid->setOnPageChange(std::move(onPageChange));
  ui::placeInstead(pane, "_item0", m_grid);
}

void EquipTabParts::light() const {
  for (const auto& cell : m_cells) cell->setLight(m_isSelected(*cell));
}

void EquipTabParts::clear(shell::ITip* tip) {
  if (m_attrBox) m_attrBox->removeAllRows();
  for (const auto& cell : m_cells) {
    // Taken off the tip first, while the cell still has its content.
    if (tip) tip->removeTarget(cell->content());
    cell->clear();
  }
  m_cells.clear();
  if (m_grid) m_grid->clear();
}

}  // namespace crafting
