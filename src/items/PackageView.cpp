/*
 * Runs the bag window from loading its art to sending requests for its items. show() builds the
 * window once and reopens it afterwards; build() patches the listeners and open() attaches the
 * layout and redraws. Taps and buttons only send requests through _data->call; no item is changed
 * here, and the screen follows when a reply reaches refresh(), which reads ItemData again. Whether
 * the warehouse or a shop is on stage decides what an item's menu offers and what a double tap
 * does.
 */
#include "items/PackageView.h"

#include "activity/ActiveShopView.h"
#include "character/Mod_Player.h"
#include "character/PlayerController.h"
#include "character/VIPType.h"
#include "commerce/FamilyShopView.h"
#include "commerce/ShopTablesConfig.h"
#include "commerce/ShopView.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/protocols/DataUtils.h"
#include "core/structure/PopUp.h"
#include "core/utils/FilterUtils.h"
#include "core/utils/Lang.h"
#include "hud/guide/GuideView.h"
#include "hud/toolbar/ToolbarView.h"
#include "items/BoxGrid.h"
#include "items/ItemData.h"
#include "items/ItemType.h"
#include "items/MCPageBox.h"
#include "items/MenuEnum.h"
#include "items/PackViewLang.h"
#include "items/Package.h"
#include "items/WareHouseView.h"
#include "platform/display/DisplayObjectContainer.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "shell/tip/Tip.h"
#include "shell/tip/TipView.h"
#include "town/Mod_Npc.h"
#include "town/NpcData.h"

namespace items {

namespace {

using character::Mod_Player;
using core::DataUtils;

constexpr int kBag = ItemData::EM_ITEM_CONTAINER_BAG;
constexpr int kWarehouse = ItemData::EM_ITEM_CONTAINER_STORAGE;
// Sent as the destination slot of a move, which then names a container but no slot in it.
constexpr int kAnySlot = -1;

// The rule flags the bag reads: 0 discard, 1 sell, 2 use or equip.
bool allows(const ItemBase& item, int flag) { return ItemType::ruleAllows(item.rule(), flag); }

}  // namespace

// Takes one of four ways: nothing when already on stage, open() when built before, build() at once
// when the art is loaded, else build() after loading.
void PackageView::show() {
  if (inStage()) return;
  if (m_layout) {
    open();
  } else if (_view->hasResource(ASSET)) {
    build();
  } else {
    loadAssets(
        ASSET, [this] { build(); }, PackViewLang::LaodingPageTip());
  }
}

void PackageView::build() {
  // show() may run again before the art has arrived, as m_layout is still null then; the guard
  // keeps a later call from patching the listeners and making the grids twice.
  if (m_layout) return;
  m_refresh = core::DataListener([this] { useItemCallBack(); });
  m_newItem = core::DataListener([this] { NewItemCallBack(); });
  // One listener serves all seven records, so discard(), sort() and useItem() can pass an empty
  // callback and the bag is still redrawn by their replies.
  for (const auto* record :
       {&Mod_Player::ItemPostionChange, &Mod_Player::DiscardItem, &Mod_Player::MoveItem,
        &Mod_Player::UseItem, &Mod_Player::RequestSortItem, &town::Mod_Npc::SellItem,
        &town::Mod_Npc::BuyItem}) {
    _data->patch(*record, m_refresh);
  }
  _data->patch(Mod_Player::NewItem, m_newItem);
  m_layout = core::Layout::getInstance().createLayoutObject<Package>();
  _ui = std::shared_ptr<core::BaseSpritePane>(m_layout);
  m_layout->setOnBtn1([this] { toggleShop(); });
  m_layout->setOnBtn2([this] { sort(); });
  m_layout->setOnBtn3([this] { toggleWarehouse(); });
  m_layout->setOnUseAll([this] { useAll(); });
  m_layout->setOnClose([this] { close(); });
  // setWarehouseVisible() may have been called before there was a button; the value it stored is
  // applied now.
  if (const auto button = m_layout->btn3()) button->setVisible(m_warehouseVisible);
  _popupLayer->addView(self(), m_layout->content());
  const int size = ItemData::sizeOf(kBag);
  // m_tapped later keeps a raw pointer to one of these grids. It stays valid because m_grids is
  // filled only here, once per window.
  m_grids = m_layout->makeGrids(
      BoxGrid::TypePack, size, [this](BoxGrid& tapped) { onClick(tapped); },
      [this](BoxGrid& tapped) { onDoubleClick(tapped); });
  open();
}

void PackageView::open() {
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
  // Both buttons depend on the VIP level, which may have changed while the bag was closed, so they
  // are worked out at each opening.
  updateWarehouseButton();
  if (const auto button = m_layout->btn1()) button->setVisible(canUseShop());
  refresh();
}

bool PackageView::canUseShop() const {
  return character::VIPType::canUseShop(static_cast<int>(_ctrl->playerCtrl()->vipLevel()));
}

void PackageView::toggleShop() {
  const auto shop = _view->shop();
  // Closing comes before the level check, so an open shop can be shut at any VIP level.
  if (shop->inStage()) {
    shop->close();
    return;
  }
  if (!canUseShop()) return;
  // The ids are written before show(), so the shop does not start with those left from another
  // one.
  shop->shopNpcId = -1;
  shop->shopId = commerce::ShopTablesConfig::SHOP_PACK;
  shop->shopType = town::NpcData::EVENT_SHOP;
  shop->show();
}

void PackageView::updateWarehouseButton() {
  // Switching the mouse off for the children needs a container; a missing button or one of another
  // type ends the update.
  const auto button = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(m_layout->btn3());
  if (!button) return;
  const auto vip = static_cast<int>(_ctrl->playerCtrl()->vipLevel());
  const bool allowed = character::VIPType::canUseWareHouse(vip);
  // The empty list takes the gray off again once the level is high enough.
  button->setFilters(allowed ? std::vector<platform::BitmapFilterPtr>{}
                             : core::FilterUtils::grayFilterArr());
  button->setMouseEnabled(allowed);
  button->setMouseChildren(allowed);
  shell::Tip::getInstance().addTarget(
      button, allowed ? PackViewLang::OpenWareHouse()
                      : core::Lang::sprintf(PackViewLang::OpenWareHouseNeedVip(),
                                            character::VIPType::whenCanUseWareHouse()));
}

// Takes the warehouse down with the bag, whereas hide() leaves it on stage.
void PackageView::close() {
  hide();
  if (_view->wareHouse()->inStage()) _view->wareHouse()->close();
}

void PackageView::hide() { leaveWindowLayer(); }

// The flag is stored even without a layout; build() reads it.
void PackageView::setWarehouseVisible(bool on) {
  m_warehouseVisible = on;
  if (!m_layout) return;
  if (const auto button = m_layout->btn3()) button->setVisible(on);
}

// Replies for a hidden bag need no drawing, since open() refreshes anyway.
void PackageView::useItemCallBack() {
  if (inStage()) refresh();
}

void PackageView::NewItemCallBack() {
  if (m_layout && inStage()) refresh();
}

void PackageView::refresh() {
  // Bounded by both counts: with 25 open slots and 20 grids, only grids 0 to 19 are drawn. Grids
  // past the open slots are not touched and keep their lock.
  const int size = std::min(ItemData::sizeOf(kBag), static_cast<int>(m_grids.size()));
  bool usable = false;
  for (int i = 0; i < size; ++i) {
    BoxGrid& grid = *m_grids[static_cast<std::size_t>(i)];
    // A slot opened since the last drawing now lies below size, so its lock comes off here.
    grid.setLock(false);
    grid.setItem(ItemData::getItem(kBag, i));
    // A single item that can be used or equipped is enough to light the use-all button.
    if (grid.item() && allows(*grid.item(), 2)) usable = true;
  }
  _view->toolbar()->packageFull(ItemData::getAvailableCount(kBag) == 0);
  _view->guide()->showDelayTipWithItem();
  m_layout->visibleBtnUseAllEff(usable);
}

// Builds the menu from the item's rule and the windows on stage. A usable item that is no
// equipment and may be discarded, with the warehouse open and no shop, gets SHI_YONG,
// QUAN_BU_SHI_YONG, DIU_QI and PUT_IN_WAREHOUSE, in that order.
std::vector<std::string> PackageView::getMenuList(int, const ItemBase& item) const {
  std::vector<std::string> labels;
  if (allows(item, 2)) {
    if (item.classType() == ItemBase::EQUIP_ITEM) {
      labels.emplace_back(MenuEnum::ZHUANG_BEI);
    } else {
      labels.emplace_back(MenuEnum::SHI_YONG);
      labels.emplace_back(MenuEnum::QUAN_BU_SHI_YONG);
    }
  }
  if (_view->shop()->inStage() && allows(item, 1)) labels.emplace_back(MenuEnum::CHU_SHOU);
  if (allows(item, 0)) labels.emplace_back(MenuEnum::DIU_QI);
  if (_view->wareHouse()->inStage()) labels.emplace_back(MenuEnum::PUT_IN_WAREHOUSE);
  return labels;
}

void PackageView::onClick(BoxGrid& grid) {
  if (grid.lock()) {
    askToOpen(grid.index);
    return;
  }
  if (!grid.item()) return;
  // The chosen option comes back later as a bare label, so the grid it belongs to has to be
  // remembered.
  m_tapped = &grid;
  grid.setLockLight(true);
  _view->toolbar()->clickToShowItem(grid.item(), BoxGrid::TypePack,
                                    getMenuList(BoxGrid::TypePack, *grid.item()),
                                    [this](const std::string& label) { onOption(label); });
  _view->guide()->showDelayTip(*_view->tipV());
}

// Matches the label against the constants getMenuList() hands out; a label added there needs a
// branch here, or choosing it does nothing.
void PackageView::onOption(const std::string& label) {
  // A refresh may have emptied the slot while the tooltip was open, so the item is read from the
  // grid again.
  if (m_tapped == nullptr || !m_tapped->item()) return;
  const ItemBase& item = *m_tapped->item();
  if (label == MenuEnum::CHU_SHOU) {
    sell(item);
  } else if (label == MenuEnum::SHI_YONG || label == MenuEnum::ZHUANG_BEI) {
    useItem(*m_tapped, 0);
  } else if (label == MenuEnum::QUAN_BU_SHI_YONG) {
    useItem(*m_tapped, 1);
  } else if (label == MenuEnum::DIU_QI) {
    discard(item);
  } else if (label == MenuEnum::PUT_IN_WAREHOUSE) {
    moveToWarehouse(item);
  }
}

// The warehouse goes before the shops: with both open, a double tap stores the item. Beside a shop
// it sells if the rule allows, else uses the item, else shows the error tip.
void PackageView::onDoubleClick(BoxGrid& grid) {
  if (!grid.item()) return;
  const ItemBase& item = *grid.item();
  if (_view->wareHouse()->inStage()) {
    moveToWarehouse(item);
  } else if (_view->activeshop()->inStage() || _view->shop()->inStage() ||
             _view->familyshop()->inStage()) {
    if (allows(item, 1)) {
      sell(item);
    } else if (allows(item, 2)) {
      useItem(grid, 0);
    } else {
      _view->showTip(PackViewLang::SellError());
    }
  } else {
    useItem(grid, 0);
  }
}

void PackageView::askToOpen(int index) {
  const int size = ItemData::sizeOf(kBag);
  // The price is that of reaching the tapped slot, and every locked slot up to it is counted. With
  // 40 slots open, index 42 gives 42 - 40 + 1 = 3 slots, and index 40 gives 1.
  const int price = ItemData::getOpenBoxCost(kBag, index);
  _view->alert()->confirmYesOrNo(
      core::Lang::sprintf(PackViewLang::AskOpenBox(), price, index - size + 1), PackViewLang::Yes(),
      PackViewLang::No(), [this, index, price](unsigned button) {
        if (button != shell::AlertButtonType::Yes) return;
        // The balance is read when the player answers, not when the question appears, while the
        // price stays the one shown.
        if (_ctrl->playerCtrl()->ingot() < price) {
          _view->showTip(PackViewLang::IngotLack());
          return;
        }
        _data->call(Mod_Player::OpenBox, {}, {kBag, index});
      });
}

void PackageView::useItem(const BoxGrid& grid, int flag) {
  if (!grid.item()) return;
  const ItemBase& item = *grid.item();
  _data->call(Mod_Player::UseItem, {},
              {item.vectorType(), item.vectorPos(), item.guid(), DataUtils::GUID_INVALID,
               DataUtils::GUID_INVALID, flag},
              false);
  _view->guide()->closeItemTip(item.tableId());
}

void PackageView::useAll() {
  // Sends one request per filled grid, with flag 1 for the whole stack; empty grids are skipped.
  const int size = std::min(ItemData::sizeOf(kBag), static_cast<int>(m_grids.size()));
  for (int i = 0; i < size; ++i) {
    const BoxGrid& grid = *m_grids[static_cast<std::size_t>(i)];
    if (grid.item()) useItem(grid, 1);
  }
}

void PackageView::moveToWarehouse(const ItemBase& item) {
  // Container, slot and guid name the item; the next two fields are the destination.
  _data->call(Mod_Player::MoveItem, m_refresh,
              {item.vectorType(), item.vectorPos(), item.guid(), kWarehouse, kAnySlot,
               DataUtils::GUID_INVALID, DataUtils::GUID_INVALID});
}

void PackageView::discard(const ItemBase& item) {
  // The fields are copied because the answer comes later, when a refresh may have replaced the
  // item this reference points to.
  const int container = item.vectorType();
  const int slot = item.vectorPos();
  const std::string guid = item.guid();
  _view->alert()->confirmYesOrNo(
      PackViewLang::AskDelete(), PackViewLang::Yes(), PackViewLang::No(),
      [this, container, slot, guid](unsigned button) {
        if (button != shell::AlertButtonType::Yes) return;
        _data->call(Mod_Player::DiscardItem, {}, {container, slot, guid});
      });
}

void PackageView::sell(const ItemBase& item) {
  // The ids of the shop that is open beside the bag.
  int npcId = _data->npc()->_npcId;
  int shopId = _data->npc()->_shopId;
  // The family shop is asked first, then the exchange; with neither on stage the ids held by the
  // NPC data stand.
  if (const auto family = _view->familyshop(); family->inStage()) {
    npcId = family->npcId;
    shopId = family->shopId;
  } else if (const auto exchange = _view->activeshop(); exchange->inStage()) {
    npcId = exchange->npcId;
    shopId = exchange->shopId;
  }
  _data->Item()->sellItem(ItemBase::GetItem(item.id()), npcId, shopId);
}

void PackageView::sort() { _data->call(Mod_Player::RequestSortItem, {}, {kBag}); }

void PackageView::toggleWarehouse() {
  const auto wareHouse = _view->wareHouse();
  // As with the shop, only opening depends on the VIP level; closing does not.
  if (wareHouse->inStage()) {
    wareHouse->close();
  } else if (character::VIPType::canUseWareHouse(
                 static_cast<int>(_ctrl->playerCtrl()->vipLevel()))) {
    wareHouse->show();
  }
}

}  // namespace items

namespace core {

std::shared_ptr<items::PackageView> View::pack() { return createObject<items::PackageView>(); }

}  // namespace core
