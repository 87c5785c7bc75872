#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/mvc/window/BaseSpritePane.h"

namespace shell {
class ITip;
class PageGrid;
}  // namespace shell
namespace ui {
class VBox;
}

namespace crafting {

class EquipBox;

// What the strengthen and upgrade tabs of "Equip" share: the worn equipment in a paged grid of
// two by five cells where `_item0` stood, and a vertical box for the attribute rows where
// `_McAttrLabel` stood. A cell lights while hovered and stays lit while it is the selected one.
class EquipTabParts {
 public:
  static constexpr int GRID_COLUMNS = 2;
  static constexpr int GRID_LINES = 5;
  static constexpr int GRID_GAP_Y = -4;

  using CellAction = std::function<void(EquipBox&)>;
  using CellTest = std::function<bool(const EquipBox&)>;

  // Puts the box and the grid in the pane's placeholders.
  void build(core::BaseSpritePane& pane, double attrSpacing, CellAction onClick,
             CellTest isSelected, std::function<void()> onPageChange);
  // Lights the selected cells and darkens the others.
  void light() const;
  // Takes the cells off the tip and clears them, the grid and the box.
  void clear(shell::ITip* tip);

  const std::shared_ptr<shell::PageGrid>& grid() const { return m_grid; }
  const std::shared_ptr<ui::VBox>& attrBox() const { return m_attrBox; }

 private:
  std::shared_ptr<shell::PageGrid> m_grid;
  std::vector<std::shared_ptr<EquipBox>> m_cells;
  std::shared_ptr<ui::VBox> m_attrBox;
  CellTest m_isSelected;
};

}  // namespace crafting
