#pragma once

#include <memory>
#include <string>
#include <vector>

namespace core {
class Data;
class DataListener;
class View;
}  // namespace core
namespace items {
class BoxGrid;
class IBox;
class ItemBase;
}  // namespace items
namespace core {
class SubView;
}
namespace scene {
class IFrameSprite;
}
namespace shell {
class ITip;
}

namespace role {

// What the equipment windows and the own and inspected character panels share about the ten
// worn-equipment slots and the figures.
struct EquipSlots {
  static constexpr int SLOTS = 10;
  // The container of the worn equipment, and the one a take-off or a move goes to.
  static constexpr int EQUIP_CONTAINER = 2;
  static constexpr int BAG_CONTAINER = 0;

  // The slot's name, which its grid shows while empty.
  static std::string slotName(int slot);
  // Whether a bag item may go to the slot: only equipment of that slot's kind.
  static bool fits(const items::ItemBase& item, int slot);
  // The grid of equipment slot `slot` over its widget, showing the slot name while empty.
  static std::unique_ptr<items::BoxGrid> make(int slot, std::shared_ptr<items::IBox> box);
  // A click on the grid's item opens its tip until the next click.
  static void openTipOnClick(items::BoxGrid& grid, shell::ITip& tip);
  // Asks to take the grid's item off, then opens the bag when it is not open.
  static void takeOff(core::Data& data, core::View& view, const items::BoxGrid& grid,
                      const core::DataListener& done);
  // The grids of the slot widgets in slot order: a double click takes the item off, a drag
  // moves it to the bag, and a slot takes a bag item of its own kind only; `done` follows each
  // request's reply.
  static std::vector<std::unique_ptr<items::BoxGrid>> makeGrids(
      const std::vector<std::shared_ptr<items::IBox>>& boxes, core::Data& data, core::View& view,
      const core::DataListener& done);
  // The grids of the slot widgets in slot order that take no gesture.
  static std::vector<std::unique_ptr<items::BoxGrid>> makeReadOnly(
      const std::vector<std::shared_ptr<items::IBox>>& boxes);
  // Each grid shows the inspected player's worn item of its slot.
  static void showInspected(const std::vector<std::unique_ptr<items::BoxGrid>>& grids);
  // Asks to move the source grid's item to the bag grid and empties the source at once; any
  // other target does nothing.
  static void moveToBag(core::Data& data, items::BoxGrid& source, const items::BoxGrid* target,
                        const core::DataListener& done);
  // A window's per-frame step: once the window is closed the step drops itself, else the
  // figure advances by the frame's real time.
  static void stepFigure(core::SubView& window, core::View& view, scene::IFrameSprite* figure);
  // The address of a role's or a pet's figure movie.
  static std::string rolePicture(const std::string& sign);
};

}  // namespace role
