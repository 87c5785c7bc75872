/*
 * Builds the worn-equipment grids and sends the requests that their gestures stand for. Both
 * makeGrids and makeReadOnly go through make, but only the first attaches the double click, the
 * drag and the accept rule. A grid's index is ROLE_START_INDEX plus its slot, and that same slot
 * number picks the name, the "equippoint" to match and the entry in the inspected player's list.
 * Requests leave through Data::call with the listener the caller supplied.
 */
#include "role/EquipSlots.h"

#include <utility>

#include "character/Mod_Player.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "core/protocols/DataUtils.h"
#include "items/BoxGrid.h"
#include "items/ItemBase.h"
#include "items/ItemData.h"
#include "items/ItemType.h"
#include "items/PackageView.h"
#include "launcher/URI.h"
#include "platform/display/Sprite.h"
#include "role/RoleViewLang.h"
#include "scene/IFrameSprite.h"
#include "shell/tip/ITip.h"

namespace role {

namespace {

using character::Mod_Player;
using core::DataUtils;

// The position is the slot number, so reordering the entries renames slots. The table holds
// functions, not strings, so a text is looked up when slotName runs and not during static
// initialisation.
std::string (*const kSlotNames[EquipSlots::SLOTS])() = {
    RoleViewLang::WuQi,      RoleViewLang::YiFu,   RoleViewLang::JieZhi, RoleViewLang::MaoZi,
    RoleViewLang::XieZi,     RoleViewLang::GuaShi, RoleViewLang::PiFeng, RoleViewLang::HuWan,
    RoleViewLang::XiangLian, RoleViewLang::YaoDai,
};

}  // namespace

std::string EquipSlots::slotName(int slot) {
  if (slot < 0 || slot >= SLOTS) return {};
  return kSlotNames[slot]();
}

bool EquipSlots::fits(const items::ItemBase& item, int slot) {
  // The class is tested first, so "equippoint" is read for equipment only. Equipment with
  // "equippoint" 3 fits slot 3 and no other.
  return item.classType() == items::ItemBase::EQUIP_ITEM &&
         items::ItemType::intField(item.config(), "equippoint") == slot;
}

std::unique_ptr<items::BoxGrid> EquipSlots::make(int slot, std::shared_ptr<items::IBox> box) {
  auto grid = std::make_unique<items::BoxGrid>(items::BoxGrid::ROLE_START_INDEX + slot,
                                               items::BoxGrid::TypeRole, std::move(box));
  grid->defaultTips = slotName(slot);
  return grid;
}

void EquipSlots::openTipOnClick(items::BoxGrid& grid, shell::ITip& tip) {
  // The handler keeps a reference to the tip service, which must therefore outlive the grid's use
  // of it.
  grid.onClick = [&tip](items::BoxGrid& tapped) {
    if (!tapped.item()) return;
    tapped.updateItemTip();
    tip.clickToOpen(platform::DisplayObjectPtr(tapped.itemTip()));
  };
}

void EquipSlots::takeOff(core::Data& data, core::View& view, const items::BoxGrid& grid,
                         const core::DataListener& done) {
  // An empty slot ends here, so double-clicking it neither sends a request nor opens the bag.
  if (!grid.item()) return;
  const items::ItemBase& item = *grid.item();
  data.call(Mod_Player::UseItem, done,
            {item.vectorType(), item.vectorPos(), item.guid(), DataUtils::GUID_INVALID,
             DataUtils::GUID_INVALID, 0});
  if (!view.pack()->inStage()) view.pack()->show();
}

std::vector<std::unique_ptr<items::BoxGrid>> EquipSlots::makeGrids(
    const std::vector<std::shared_ptr<items::IBox>>& boxes, core::Data& data, core::View& view,
    const core::DataListener& done) {
  std::vector<std::unique_ptr<items::BoxGrid>> grids;
  // The smaller bound wins: 8 widgets give 8 grids, and 12 give 10.
  for (int i = 0; i < SLOTS && i < static_cast<int>(boxes.size()); ++i) {
    auto grid = make(i, boxes[static_cast<std::size_t>(i)]);
    // The handlers hold data and view by reference, so both must outlive the grids, while each
    // handler has its own copy of the listener.
    grid->onDoubleClick = [&data, &view, done](items::BoxGrid& tapped) {
      takeOff(data, view, tapped, done);
    };
    grid->onDrag = [&data, done](items::BoxGrid& source, items::BoxGrid* target) {
      moveToBag(data, source, target, done);
    };
    grid->can = {items::BoxGrid::TypePack};
    // The slot number is captured by value, so each grid goes on checking its own slot after the
    // loop has moved on.
    grid->accepts = [i](const items::ItemBase& item) { return fits(item, i); };
    grids.push_back(std::move(grid));
  }
  return grids;
}

std::vector<std::unique_ptr<items::BoxGrid>> EquipSlots::makeReadOnly(
    const std::vector<std::shared_ptr<items::IBox>>& boxes) {
  std::vector<std::unique_ptr<items::BoxGrid>> grids;
  for (int i = 0; i < SLOTS && i < static_cast<int>(boxes.size()); ++i) {
    grids.push_back(make(i, boxes[static_cast<std::size_t>(i)]));
  }
  return grids;
}

void EquipSlots::showInspected(const std::vector<std::unique_ptr<items::BoxGrid>>& grids) {
  const auto& equips = items::ItemData::OtherPlayerEquipList();
  for (const auto& grid : grids) {
    // Taking the start index off gives the slot back: the grid made for slot 4 shows entry 4. The
    // list must have an entry for each grid passed in.
    grid->setItem(equips[static_cast<std::size_t>(grid->index - items::BoxGrid::ROLE_START_INDEX)]);
  }
}

void EquipSlots::moveToBag(core::Data& data, items::BoxGrid& source, const items::BoxGrid* target,
                           const core::DataListener& done) {
  if (!source.item() || target == nullptr || !target->isPackType()) return;
  const items::ItemBase& item = *source.item();
  data.call(
      Mod_Player::MoveItem, done,
      {item.vectorType(), item.vectorPos(), item.guid(), BAG_CONTAINER, target->index, "-1", "-1"});
  // This comes after the request because `item` refers to what the grid holds, and the request's
  // arguments are read from it.
  source.setItem(nullptr);
}

void EquipSlots::stepFigure(core::SubView& window, core::View& view, scene::IFrameSprite* figure) {
  if (!window.inStage()) {
    // Removal goes by the window's sign, so the step has to be registered under that same sign.
    view.removeFromFrameProcessList(window.sign());
    return;
  }
  if (figure) figure->pass(static_cast<int>(view.time2));
}

std::string EquipSlots::rolePicture(const std::string& sign) {
  return launcher::URI::roleIconUrl() + sign + launcher::URI::MOVIE_SUFFIX;
}

}  // namespace role
