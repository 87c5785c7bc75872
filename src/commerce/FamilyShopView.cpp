/*
 * Drives the family shop from the list request to the purchase. show registers the listeners, asks
 * for the list and opens the bag; the arriving list must pass m_gate before it causes a redraw,
 * and render builds the body when there is none. _shopMoneyType starts invalid at each showing and
 * is learned from the goods while a buy page is filled. Taps send a purchase or a buy-back,
 * research goes through Family, and outcomes come back through the listeners that show registered.
 */
#include "commerce/FamilyShopView.h"

#include "character/Mod_Player.h"
#include "character/PlayerData.h"
#include "commerce/FamilyShopViewLang.h"
#include "commerce/MCShopBox.h"
#include "commerce/Shop.h"
#include "commerce/ShopEnum.h"
#include "commerce/ShopViewLang.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "core/utils/FilterUtils.h"
#include "core/utils/Lang.h"
#include "family/Family.h"
#include "family/FamilyEnum.h"
#include "family/FamilyLang.h"
#include "family/Mod_Family.h"
#include "familywar/DonateView.h"
#include "items/BoxGrid.h"
#include "items/ItemBase.h"
#include "items/ItemData.h"
#include "items/PackageView.h"
#include "platform/core/Loop.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/Sprite.h"
#include "shell/alert/AlertView.h"
#include "town/Mod_Npc.h"
#include "town/NpcData.h"
#include "ui/Button.h"

namespace commerce {

FamilyShopView::FamilyShopView() = default;

void FamilyShopView::show() {
  if (inStage()) return;
  if (!m_onList) {
    m_onList = platform::whileAlive(this, [](FamilyShopView& self) { self.onShopList(); });
    m_onRecycle = platform::whileAlive(this, [](FamilyShopView& self) { self.redraw(); });
    m_onResult = platform::whileAlive(this, [](FamilyShopView& self) { self.onDevelopCallBack(); });
    m_onDetail =
        platform::whileAlive(this, [](FamilyShopView& self) { self.updatePlayrAttrInfo(); });
  }
  // Each showing follows the currency of its own list.
  _shopMoneyType = ShopEnum::EM_SHOP_MONEY_TYPE_INVALID;
  // show can run again before the window is up, as inStage is still false then. Cancelling first
  // keeps one registration, so that a list is not handled twice.
  _data->cancelPatch(family::Mod_Family::OpenShop, m_onList);
  _data->patch(family::Mod_Family::OpenShop, m_onList);
  // The gate learns of the question only when the request has left, so an unsent one does not
  // count as asked.
  if (_data->call(family::Mod_Family::OpenShop, {}, {SHOP_ID}) == core::CallResult::Sent) {
    m_gate.ask();
  }
  _data->cancelPatch(town::Mod_Npc::Repurchase, m_onRecycle);
  _data->patch(town::Mod_Npc::Repurchase, m_onRecycle);
  family::Family::CancelOperatorPatch(m_onResult);
  family::Family::AddOperatorPatch(m_onResult);
  _view->pack()->show();
}

void FamilyShopView::onShopList() {
  if (m_gate.takes(*_data->npc(), ShopListGate::ANY_NPC, SHOP_ID, inStage())) redraw();
}

void FamilyShopView::render() {
  // A buy-back list can arrive while this shop is neither asked for nor shown; it must not build
  // the window.
  if (!m_gate.asked() && !inStage()) return;
  if (!_shop) {
    buildBody(true, [this](items::BoxGrid& grid) {
      // The research callback receives no cell, so it carries a pointer to its own.
      items::BoxGrid* held = &grid;
      grid.onClick = [this](items::BoxGrid& tapped) {
        m_clickedAt = _data->loop().getTimer();
        onTap(tapped);
      };
      grid.onDoubleClick = [this](items::BoxGrid& tapped) { onDoubleTap(tapped); };
      grid.setDevelop([this, held] { onDevelop(*held); });
    });
    _shop->setHelpTip("", FamilyShopViewLang::HELP());
  }
  place();
  _shop->setTitle(ShopViewLang::FamilyShop());
  // The page is filled before the balance is shown, because showBuyList is what finds the currency
  // that showBalance and the check below it read.
  onTabClick(_shop->tab());
  showBalance();
  if (_shopMoneyType == ShopEnum::EM_SHOP_MONEY_FAMILY_VALUE) followDetail();
}

void FamilyShopView::showBalance() {
  _shop->visblePrestige(_shopMoneyType, _data->player()->familycontribute);
}

void FamilyShopView::showBuyList(int page) {
  currpage = page;
  // Pages count from 1 here but from 0 in initPage. With six cells, page 2 starts at (2 - 1) * 6
  // and reads goods 6 to 11.
  _shop->initPage(pagesOf(_data->npc()->ShopItemMount), page - 1);
  const bool leader = family::Family::SelfFamily() && family::Family::isLeader();
  for (std::size_t i = 0; i < _boxList.size(); ++i) {
    const auto item = town::NpcData::getItem((page - 1) * PAGE_SIZE + static_cast<int>(i));
    _boxList[i]->setItem(item);
    drawCell(i, leader);
    // Only the first good found sets the currency; later goods and pages leave it alone.
    if (item && _shopMoneyType == ShopEnum::EM_SHOP_MONEY_TYPE_INVALID) {
      _shopMoneyType = item->ShopSaleType();
    }
  }
}

// For a good not yet researched, the leader gets the research button in place of the buy button,
// while another member keeps the buy button and reads a notice instead of the price.
void FamilyShopView::drawCell(std::size_t index, bool leader) {
  items::BoxGrid& grid = *_boxList[index];
  MCShopBox& cell = *_shop->grids()[index];
  const auto& item = grid.item();
  const bool undeveloped = item && !item->isdeveloped();
  grid.setDevelopvisible(leader && undeveloped);
  if (leader && item) {
    grid.setDeveloptip(core::Lang::sprintf(family::FamilyLang::DEVELOP_NEED(), item->developLevel(),
                                           item->developExp()));
  }
  if (!leader && undeveloped) cell.setitemPrice(family::FamilyLang::SHOP_ITEM_UNDEVELOP());
  cell.buyButton()->setVisible(!grid.developvisible());
  tint(grid);
}

void FamilyShopView::tint(items::BoxGrid& grid) const {
  const auto& item = grid.item();
  bool red = false;
  if (item && !item->isdeveloped()) {
    const auto own = family::Family::SelfFamily();
    // Level and experience must both suffice: a good that needs level 3 and 500 experience stays
    // red for a level 3 family with 400. Without a family an unresearched good is not tinted.
    red = own && (own->Level < item->developLevel() ||
                  static_cast<std::int64_t>(own->exp) < item->developExp());
  } else if (item) {
    red = _data->player()->familycontribute < item->ShopSaleValue();
  }
  // The list is set even when empty, which removes the tint left by the good the cell held before.
  std::vector<platform::BitmapFilterPtr> filters;
  if (red) filters.push_back(core::FilterUtils::filterRed());
  grid.box()->icon()->setFilters(filters);
}

void FamilyShopView::showRecycleList(int page) {
  const int total = static_cast<int>(
      items::ItemData::GetItemListByContiner(items::ItemData::CONTAINER_SHOP_REC).size());
  // An empty buy-back list gives 0 pages directly, without going through pagesOf.
  _shop->initPage(total == 0 ? 0 : pagesOf(total), page - 1);
  for (std::size_t i = 0; i < _boxList.size(); ++i) {
    items::BoxGrid& grid = *_boxList[i];
    grid.setItem(town::NpcData::getRecycleItem((page - 1) * PAGE_SIZE + static_cast<int>(i)));
    grid.setDevelopvisible(false);
    _shop->grids()[i]->buyButton()->setVisible(grid.item() != nullptr);
    tint(grid);
  }
}

void FamilyShopView::onDoubleTap(items::BoxGrid& grid) {
  // A slow double tap reaches the cell as a click and then a double click: one gesture, one
  // purchase.
  const std::int64_t now = _data->loop().getTimer();
  // The double click is dropped only on the cell last acted on and strictly within the limit; one
  // that comes exactly kDoubleClickMs after the click counts as a tap of its own.
  if (_clickBox == &grid && m_clickedAt && now - *m_clickedAt < items::BoxGrid::kDoubleClickMs) {
    return;
  }
  onTap(grid);
}

void FamilyShopView::onTap(items::BoxGrid& grid) {
  const auto item = grid.item();
  if (!item) return;
  _clickBox = &grid;
  const int slot = item->vectorPos();
  if (!onBuyTab()) {
    // A buy-back uses the same record as a purchase, with -1 in place of the shop id.
    _data->call(town::Mod_Npc::BuyItem, {}, {npcId, -1, item->tableId(), slot, -1}, false);
    return;
  }
  if (!item->isdeveloped()) return;
  // A price equal to the contribution passes: with 100 owned, a good for 100 is requested, and one
  // for 101 leads to the question about donating.
  if (item->ShopSaleValue() > _data->player()->familycontribute) {
    _view->alert()->ask(ShopViewLang::familycontributeLack(),
                        platform::whileAlive(this, [](FamilyShopView& self) {
                          self._view->donate()->switchSelf();
                        }));
    return;
  }
  // The list shown is always this shop's: another shop's later list does not redraw it.
  _data->call(town::Mod_Npc::BuyItem, {}, {npcId, shopId, item->tableId(), slot, -1}, false);
}

void FamilyShopView::onDevelop(items::BoxGrid& grid) {
  const auto item = grid.item();
  if (!item) return;
  // The index and the item are copied now, because the cell may hold another good by the time the
  // player answers.
  const int cell = grid.index;
  _view->alert()->ask(
      core::Lang::sprintf(ShopViewLang::DevelopConfirm(), item->developExp(), item->name()),
      platform::whileAlive(this, [item, cell](FamilyShopView& self) {
        // An answer given after the body was dropped starts no research.
        if (self._shop) family::Family::Develop(item->tableId(), cell);
      }));
}

void FamilyShopView::onDevelopCallBack() {
  // This listener is registered for family results in general, so those other than a research
  // success are passed over.
  if (family::Family::OPERATOR_RESULT() != family::FamilyEnum::FAMILY_RESEARCH_SUCCESS) return;
  for (const auto& item : items::ItemData::GetItemListByContiner(items::ItemData::CONTAINER_SHOP)) {
    if (item && item->tableId() == family::Family::RESULT_PARAM()) {
      item->develop(items::ItemBase::FAMILY_TECHNOLOGY_RESEARCH_SUCCESS);
    }
  }
  // The buy list redraws only where it shows: the buy-back tab keeps its own cells.
  if (inStage() && onBuyTab()) showBuyList(currpage);
}

void FamilyShopView::clear() {
  // The family listener is taken off here because dropBody is given only the OpenShop record.
  family::Family::CancelOperatorPatch(m_onResult);
  dropBody(family::Mod_Family::OpenShop);
}

}  // namespace commerce

namespace core {

std::shared_ptr<commerce::FamilyShopView> View::familyshop() {
  return createObject<commerce::FamilyShopView>();
}

}  // namespace core
