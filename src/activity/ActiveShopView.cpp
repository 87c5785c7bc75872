/*
 * Opens the active-value shop and carries out its purchases. show() requests the goods list; the
 * accepted reply leads through loadAssets to render(), which builds the layout when there is none
 * and fills the current page. Page clicks come back to page(), exchange clicks to exchange(),
 * which checks the price where it can and then calls buy(). The two reply listeners are made once,
 * kept across openings and cancelled in the destructor.
 */
#include "activity/ActiveShopView.h"

#include "activity/ActiveData.h"
#include "activity/ActiveShop.h"
#include "activity/ShopViewLang.h"
#include "character/Mod_Player.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "core/utils/Lang.h"
#include "items/ItemData.h"
#include "platform/core/WhileAlive.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "shell/tip/TipView.h"
#include "town/Mod_Npc.h"
#include "town/NpcData.h"

namespace activity {

using items::ItemData;

ActiveShopView::ActiveShopView() = default;

ActiveShopView::~ActiveShopView() {
  if (_data == nullptr) return;
  if (m_onList) _data->cancelPatch(character::Mod_Player::OpenActiveShop, m_onList);
  if (m_onMonth) _data->cancelPatch(character::Mod_Player::MonthActiveValueChange, m_onMonth);
}

void ActiveShopView::show() {
  if (inStage()) return;
  if (!m_onList) {
    // The listener can be called after this view is gone; whileAlive keeps the callback from
    // running then.
    m_onList = core::DataListener(
        platform::whileAlive(this, [](ActiveShopView& self) { self.getShopItemCallback(); }));
  }
  if (_data->call(character::Mod_Player::OpenActiveShop, m_onList, {SHOP_ID}) ==
      core::CallResult::Sent) {
    // The gate is armed only when the request really went out, so that a call that wasn't sent
    // leaves no list awaited.
    m_gate.ask();
  }
}

void ActiveShopView::getShopItemCallback() {
  // Only the list asked for, of this shop, opens the window.
  if (!m_gate.takes(*_data->npc(), commerce::ShopListGate::ANY_NPC, SHOP_ID, false)) return;
  m_gate.settle();
  // Patched once, though this callback runs at every opening; a second patch would be redundant.
  if (!m_onMonth) {
    m_onMonth = core::DataListener(
        platform::whileAlive(this, [](ActiveShopView& self) { self.onMonthValue(); }));
    _data->patch(character::Mod_Player::MonthActiveValueChange, m_onMonth);
  }
  loadAssets(
      ActiveShop::ASSET, [this] { render(); }, ShopViewLang::ActiveShopLoading());
}

void ActiveShopView::render() {
  if (!m_layout) {
    m_layout =
        core::Layout::getInstance().createLayoutObject<ActiveShop>(true, &_view->tipV()->tip());
    m_layout->setOnClose([this] { close(); });
    m_layout->setOnExChange([this](int slot, int tableId) { exchange(slot, tableId); });
    m_layout->setOnPage([this](int p) { page(p); });
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
  }
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
  const int goods = ItemData::GetItemNumByContiner(ItemData::CONTAINER_SHOP);
  // Rounds up, so a partly filled last page gets its button: at 4 goods a page, 9 goods give (9 +
  // 3) / 4 = 3.
  m_layout->setPagenum((goods + PAGE_MAX_ITEM_NUM - 1) / PAGE_MAX_ITEM_NUM);
  // The page index survives closing, so the window reopens on the page last shown.
  page(_currentPageIndex);
  onMonthValue();
}

void ActiveShopView::page(int p) {
  _currentPageIndex = p;
  if (!m_layout) return;
  m_layout->switchPageStatus(p);
  std::vector<items::ItemPtr> goods;
  for (int k = 0; k < PAGE_MAX_ITEM_NUM; ++k) {
    // Page p starts at slot p times the page size. Entries may be null for empty slots, which the
    // layout skips.
    goods.push_back(ItemData::getItem(ItemData::CONTAINER_SHOP, p * PAGE_MAX_ITEM_NUM + k));
  }
  m_layout->setData(goods);
}

void ActiveShopView::onMonthValue() {
  if (m_layout) m_layout->activAvalue(_data->active()->MonthActiveValue());
}

void ActiveShopView::exchange(int slot, int tableId) {
  const items::ItemPtr good = ItemData::getItem(ItemData::CONTAINER_SHOP, slot);
  // The container may have changed since the row was drawn, so the slot must still hold the good
  // that was clicked.
  if (!good || good->tableId() != tableId) return;
  const int price = good->ShopSaleValue();
  switch (good->ShopSaleType()) {
    case MONEY_ACTIVE:
      // A value equal to the price is enough: 100 buys a good costing 100.
      if (_data->active()->MonthActiveValue() < price) {
        _view->showTip(ShopViewLang::MonthActiveLess());
        return;
      }
      buy(slot, tableId);
      return;
    case MONEY_INGOT:
      if (!_view->ingotEnough(price)) return;
      // The purchase waits for the answer; any button but Yes leaves it undone.
      _view->alert()->confirmYesOrNo(core::Lang::sprintf(ShopViewLang::ASK_INGOT_PRICE, price), "",
                                     "", [this, slot, tableId](unsigned button) {
                                       if (button == shell::AlertButtonType::Yes)
                                         buy(slot, tableId);
                                     });
      return;
    default:
      // Other price types go to the server without a check or question here.
      buy(slot, tableId);
  }
}

void ActiveShopView::buy(int slot, int tableId) {
  _data->call(town::Mod_Npc::BuyItem, {}, {NPC_ID, SHOP_ID, tableId, slot, 1});
}

void ActiveShopView::close() {
  // The window leaves its layer first, while the layout still exists; clear() drops that layout
  // afterwards.
  leaveWindowLayer();
  clear();
}

void ActiveShopView::clear() { dropLayout(m_layout); }

}  // namespace activity

namespace core {

std::shared_ptr<activity::ActiveShopView> View::activeshop() {
  return createObject<activity::ActiveShopView>();
}

}  // namespace core
