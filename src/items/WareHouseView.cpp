/*
 * Shows the warehouse beside the bag and fills it once two independent events have happened.
 * show() asks for the storage list and gets the art; build() then sets clientResOk and
 * getWareHouseDataCallback() sets serverDataOk, in either order. Both end in refresh(), which
 * draws nothing until the two flags hold. Later replies to moves, sorts and uses arrive through
 * m_refresh.
 */
#include "items/WareHouseView.h"

#include "character/Mod_Player.h"
#include "character/PlayerController.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "core/utils/Lang.h"
#include "items/BoxGrid.h"
#include "items/ItemData.h"
#include "items/MCPageBox.h"
#include "items/PackageView.h"
#include "items/WareHouse.h"
#include "items/WarehouseViewLang.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"

namespace items {

namespace {

using character::Mod_Player;

constexpr int kWarehouse = ItemData::EM_ITEM_CONTAINER_STORAGE;
constexpr int kBag = ItemData::EM_ITEM_CONTAINER_BAG;
constexpr int kAnySlot = -1;
// The owner fields of a move out of the warehouse, as the server expects them.
constexpr const char* kNoOwner = "-1";

}  // namespace

void WareHouseView::show() {
  if (inStage()) return;
  // A window built before is put back without asking for the storage list again; it draws what
  // ItemData holds.
  if (m_layout) {
    _popupLayer->addView(self(), m_layout->content());
    _view->pack()->show();
    refresh();
    return;
  }
  m_listArrived = core::DataListener([this] { getWareHouseDataCallback(); });
  // Sent before the art is looked at, so the list can travel while the file loads.
  _data->call(Mod_Player::NewItem, m_listArrived, {kWarehouse});
  if (_view->hasResource(ASSET)) {
    build();
  } else {
    loadAssets(
        ASSET, [this] { build(); }, WarehouseViewLang::LaodingWareHouseTip());
  }
}

void WareHouseView::build() {
  // Keeps a second finished load from patching the listener and making the grids again.
  if (m_layout) return;
  m_refresh = core::DataListener([this] { refresh(); });
  for (const auto* record : {&Mod_Player::ItemPostionChange, &Mod_Player::RequestSortItem,
                             &Mod_Player::MoveItem, &Mod_Player::UseItem}) {
    _data->patch(*record, m_refresh);
  }
  m_layout = core::Layout::getInstance().createLayoutObject<WareHouse>();
  m_layout->setOnBtn2([this] { sort(); });
  m_layout->setOnBtn3([this] { openNext(); });
  m_layout->setOnClose([this] { close(); });
  const int size = ItemData::sizeOf(kWarehouse);
  m_grids = m_layout->makeGrids(
      BoxGrid::TypeWareHouse, size, [this](BoxGrid& tapped) { onClick(tapped); },
      [this](BoxGrid& tapped) { onDoubleClick(tapped); });
  // Set once the grids exist. A list that came earlier is drawn by the refresh() below, a later
  // one by its own callback.
  clientResOk = true;
  _popupLayer->addView(self(), m_layout->content());
  _view->pack()->show();
  refresh();
}

// The bag stays open here, although closing the bag closes the warehouse.
void WareHouseView::close() {
  leaveWindowLayer();
}

void WareHouseView::getWareHouseDataCallback() {
  serverDataOk = true;
  refresh();
}

void WareHouseView::refresh() {
  if (!clientResOk || !serverDataOk) return;
  // The smaller count keeps the index inside m_grids when more slots are open than grids were
  // made.
  const int size = std::min(ItemData::sizeOf(kWarehouse), static_cast<int>(m_grids.size()));
  for (int i = 0; i < size; ++i) {
    BoxGrid& grid = *m_grids[static_cast<std::size_t>(i)];
    grid.setLock(false);
    grid.setItem(ItemData::getItem(kWarehouse, i));
  }
}

void WareHouseView::onClick(BoxGrid& grid) {
  if (grid.lock()) askToOpen(grid.index);
}

void WareHouseView::onDoubleClick(BoxGrid& grid) {
  if (!grid.item()) return;
  const auto& item = *grid.item();
  // The reply redraws this window through m_refresh; the bag redraws through its own patch on
  // MoveItem.
  _data->call(
      Mod_Player::MoveItem, m_refresh,
      {item.vectorType(), item.vectorPos(), item.guid(), kBag, kAnySlot, kNoOwner, kNoOwner});
}

void WareHouseView::openNext() {
  const int size = ItemData::sizeOf(kWarehouse);
  if (size >= BoxGrid::WARE_HOUSE_SIZE) {
    _view->showTip(WarehouseViewLang::WarehouseAllOpened());
    return;
  }
  // Slots count from 0, so the number of open slots is also the index of the first locked one, and
  // the question is about one slot.
  askToOpen(size);
}

void WareHouseView::askToOpen(int index) {
  const int size = ItemData::sizeOf(kWarehouse);
  // Price and count cover every locked slot up to the tapped one: with 18 open, index 20 gives 20
  // - 18 + 1 = 3.
  const int price = ItemData::getOpenBoxCost(kWarehouse, index);
  _view->alert()->confirmYesOrNo(
      core::Lang::sprintf(WarehouseViewLang::AskOpenBox(), price, index - size + 1),
      WarehouseViewLang::Confirm(), WarehouseViewLang::Cancel(),
      [this, index, price](unsigned button) {
        if (button != shell::AlertButtonType::Yes) return;
        // Ingots are compared at the time of the answer, with the price that was shown.
        if (_ctrl->playerCtrl()->ingot() < price) {
          _view->showTip(WarehouseViewLang::IngotLack());
          return;
        }
        _data->call(Mod_Player::OpenBox, {}, {kWarehouse, index});
      });
}

void WareHouseView::sort() { _data->call(Mod_Player::RequestSortItem, {}, {kWarehouse}); }

}  // namespace items

namespace core {

// The bag calls this once for inStage() and again for close(), so both calls must yield the same
// window.
std::shared_ptr<items::WareHouseView> View::wareHouse() {
  return createObject<items::WareHouseView>();
}

}  // namespace core
