/*
 * Runs the NPC shop from request to purchase. show asks for the list, onShopList lets through only
 * a list meant for this window, and render builds the body once, then refills it. A tap on the
 * button or a double tap goes through canPay, then a question where one is due, then send. The
 * list's currency is learnt from its goods while a page is filled, and the balance line depends on
 * it. Nothing is changed locally after a purchase; new lists arrive through the listeners.
 */
#include "commerce/ShopView.h"

#include <algorithm>
#include <functional>
#include <map>

#include "character/Mod_Player.h"
#include "character/PlayerData.h"
#include "commerce/MCShopBox.h"
#include "commerce/Shop.h"
#include "commerce/ShopEnum.h"
#include "commerce/ShopTablesConfig.h"
#include "commerce/ShopViewLang.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "hud/toolbar/ToolbarView.h"
#include "items/BoxGrid.h"
#include "items/ItemBase.h"
#include "items/ItemData.h"
#include "items/ItemGlyph.h"
#include "items/PackageView.h"
#include "platform/core/WhileAlive.h"
#include "shell/alert/AlertView.h"
#include "town/Mod_Npc.h"
#include "town/NpcData.h"

namespace commerce {

namespace {

const char* const kLearnLabel = "学习";

}  // namespace

ShopView::ShopView() = default;

bool ShopView::isSkillShop() const {
  // Kinds 1 and 9 count as learn shops; an id without a row has kind 0 and does not.
  const int kind = ShopTablesConfig::getShop(shopId).kind();
  return std::find(SILL_SHOP_TYPE_IN_TAB.begin(), SILL_SHOP_TYPE_IN_TAB.end(), kind) !=
         SILL_SHOP_TYPE_IN_TAB.end();
}

void ShopView::show() {
  if (inStage()) return;
  // The listeners are made once and reused, so cancelPatch is given the same ones that were
  // registered before. whileAlive ties them to the life of this view.
  if (!m_onList) {
    m_onList = platform::whileAlive(this, [](ShopView& self) { self.onShopList(); });
    m_onRecycle = platform::whileAlive(this, [](ShopView& self) { self.redraw(); });
    m_onDetail = platform::whileAlive(this, [](ShopView& self) { self.updatePlayrAttrInfo(); });
  }
  // Each showing follows the currency of its own list.
  _shopMoneyType = ShopEnum::EM_SHOP_MONEY_TYPE_INVALID;
  // Set before the request goes out, since the gate turns away a list nobody asked for while the
  // window is off stage.
  m_gate.ask();
  _data->cancelPatch(town::Mod_Npc::Repurchase, m_onRecycle);
  _data->patch(town::Mod_Npc::Repurchase, m_onRecycle);
  _data->cancelPatch(town::Mod_Npc::OpenShop, m_onList);
  _data->call(town::Mod_Npc::OpenShop, m_onList, {shopNpcId, shopId, shopType});
}

void ShopView::onShopList() {
  // The default NPC id of -1 is not ANY_NPC, which is -2, so it has to match the reply exactly
  // like any other id.
  if (m_gate.takes(*_data->npc(), shopNpcId, shopId, inStage())) redraw();
}

void ShopView::render() {
  // Loading the movie takes time, and the window may have been closed meanwhile; close settles the
  // gate, so a late load ends here.
  if (!m_gate.asked() && !inStage()) return;
  if (!_shop) {
    buildBody(false, [this](items::BoxGrid& grid) {
      // The address stays valid while _boxList grows, because the list owns its grids through
      // unique pointers.
      items::BoxGrid* held = &grid;
      _shop->boxList()[static_cast<std::size_t>(grid.index)]->setOnBuy(
          [this, held] { onBuyButton(*held); });
      grid.onClick = [this](items::BoxGrid& tapped) {
        if (tapped.item()) _view->toolbar()->clickToShowItem(tapped.item(), tapped.type);
      };
      grid.onDoubleClick = [this](items::BoxGrid& tapped) { onDoubleTap(tapped); };
    });
  }
  if (!inStage()) {
    place();
    _view->pack()->show();
  }
  // Each redraw returns to page 1 of the open tab. It must come before showBalance, because
  // filling the buy list sets the currency that the balance shows.
  onTabClick(_shop->tab());
  _shop->setTitle(ShopViewLang::Shop());
  showBalance();
  if (ShopTablesConfig::getShop(shopId).kind() == SHOP_TYPE_SHENGWANG) followDetail();
}

void ShopView::showBalance() {
  const auto& role = _data->player()->roleInfo;
  const int rowType = ShopTablesConfig::getShop(shopId).kind();
  // The shop's own kind outranks the currency of its goods. A kind missing from the amounts, such
  // as ingots, is passed on as invalid, which hides the line.
  int kind = _shopMoneyType;
  if (rowType == SHOP_TYPE_SHENGWANG) kind = ShopEnum::EM_SHOP_MONEY_SHENGWANG;
  if (rowType == SHOP_TYPE_HUNLI) kind = ShopEnum::EM_SHOP_MONEY_HUNLI;
  if (rowType == SHOP_TYPE_SHENGWANG || rowType == SHOP_TYPE_HUNLI) _shop->setHelpTip("", "");
  const std::map<int, std::int64_t> amounts{
      {ShopEnum::EM_SHOP_MONEY_SHENGWANG, role.currentReputation},
      {ShopEnum::EM_SHOP_MONEY_HUNLI, role.hunLi},
      {ShopEnum::EM_SHOP_MONEY_FAMILY_VALUE, _data->player()->familycontribute}};
  const auto amount = amounts.find(kind);
  _shop->visblePrestige(amount == amounts.end() ? ShopEnum::EM_SHOP_MONEY_TYPE_INVALID : kind,
                        amount == amounts.end() ? 0 : amount->second);
}

void ShopView::showBuyList(int page) {
  const int total = _data->npc()->ShopItemMount;
  currpage = page;
  // initPage counts from 0, the page here from 1. Page 3 therefore selects index 2 and shows items
  // 12 to 17.
  _shop->initPage(pagesOf(total), page - 1);
  for (std::size_t i = 0; i < _boxList.size(); ++i) {
    const auto item = town::NpcData::getItem((page - 1) * PAGE_SIZE + static_cast<int>(i));
    _boxList[i]->setItem(item);
    // The first good found decides the currency, which then holds across pages until the next
    // show().
    if (item && _shopMoneyType == ShopEnum::EM_SHOP_MONEY_TYPE_INVALID) {
      _shopMoneyType = item->ShopSaleType();
    }
  }
  // Has to follow setTab, which puts the ordinary buy label on the cells.
  if (isSkillShop()) {
    for (const auto& cell : _shop->grids()) cell->setShowType(kLearnLabel);
  }
}

void ShopView::showRecycleList(int page) {
  // The total comes from the buy-back container, while the cells are filled through NpcData by
  // position: page 2 starts at 6.
  const int total = static_cast<int>(
      items::ItemData::GetItemListByContiner(items::ItemData::CONTAINER_SHOP_REC).size());
  currpage = page;
  _shop->initPage(pagesOf(total), page - 1);
  for (std::size_t i = 0; i < _boxList.size(); ++i) {
    _boxList[i]->setItem(
        town::NpcData::getRecycleItem((page - 1) * PAGE_SIZE + static_cast<int>(i)));
  }
}

bool ShopView::canPay(const items::ItemBase& item) const {
  const std::int64_t price = item.ShopSaleValue();
  switch (item.ShopSaleType()) {
    case ShopEnum::EM_SHOP_MONEY_COMMON:
      return _view->coinEnough(price);
    case ShopEnum::EM_SHOP_MONEY_GOLD:
      return _view->ingotEnough(price);
    case ShopEnum::EM_SHOP_MONEY_SHENGWANG:
      // A balance equal to the price is enough.
      if (_data->player()->roleInfo.currentReputation >= price) return true;
      _view->showTip(ShopViewLang::PrestigeLack());
      return false;
    // Other currencies are not checked here; the request goes out and the server decides.
    default:
      return true;
  }
}

std::string ShopView::question(const items::ItemBase& item) const {
  // Only a price in ingots is spelled out: a price of 50 in an ordinary shop asks "是否花费50元宝购买",
  // then the item's name. Other currencies ask without the amount.
  const std::string verb = isSkillShop() ? "学习" : "购买";
  if (item.ShopSaleType() == ShopEnum::EM_SHOP_MONEY_GOLD) {
    return "是否花费" + std::to_string(item.ShopSaleValue()) +
           ShopEnum::NAMES.at(ShopEnum::EM_SHOP_MONEY_GOLD) + verb + item.name() + "?";
  }
  return "是否" + verb + item.name() + "?";
}

void ShopView::onBuyButton(items::BoxGrid& grid) {
  const auto item = grid.item();
  if (!item) return;
  _clickBox = &grid;
  if (!canPay(*item)) return;
  if (onBuyTab()) {
    ask(item);
  } else {
    // Buying back is sent at once, without a question.
    send(item, false);
  }
}

void ShopView::onDoubleTap(items::BoxGrid& grid) {
  const auto item = grid.item();
  if (!item) return;
  _clickBox = &grid;
  if (!canPay(*item)) return;
  // Ingots are asked for even on a double tap.
  if (onBuyTab() && item->ShopSaleType() == ShopEnum::EM_SHOP_MONEY_GOLD) {
    ask(item);
  } else {
    // Goods in other currencies skip the question here, unlike with the button.
    send(item, onBuyTab());
  }
}

void ShopView::ask(const std::shared_ptr<items::ItemBase>& item) {
  // The captured pointer keeps the item alive while the question is open, even if the page
  // changes. The window may be closed by the time of the answer, so the body is checked first; the
  // answer is sent as a purchase whichever tab is open then.
  _view->alert()->ask(question(*item), platform::whileAlive(this, [item](ShopView& self) {
                        if (self._shop) self.send(item, true);
                      }));
}

void ShopView::send(const std::shared_ptr<items::ItemBase>& item, bool buy) {
  if (buy) {
    // A glyph already learnt is stopped with a tip; this applies to purchases, not to buying back.
    if (const auto glyph = std::dynamic_pointer_cast<items::ItemGlyph>(item);
        glyph && glyph->hasLearn()) {
      _view->showTip(ShopViewLang::HasLearn());
      return;
    }
  }
  // A shop id of -1 marks a buy-back; the table id and position tell which item is meant.
  _data->call(town::Mod_Npc::BuyItem, {},
              {shopNpcId, buy ? shopId : -1, item->tableId(), item->vectorPos(), -1}, false);
}

// Passes this shop's own list request, so that dropBody cancels the matching listener.
void ShopView::clear() { dropBody(town::Mod_Npc::OpenShop); }

}  // namespace commerce

namespace core {

std::shared_ptr<commerce::ShopView> View::shop() { return createObject<commerce::ShopView>(); }

}  // namespace core
