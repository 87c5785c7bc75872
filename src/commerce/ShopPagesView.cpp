/*
 * Runs the life of a paged shop window: a list arrives, the movie is loaded if needed, the derived
 * class renders, and close takes everything down. The gate marks a list as awaited until the
 * window is placed or closed. Tab and page events from the body are routed to the derived class's
 * two list methods.
 */
#include "commerce/ShopPagesView.h"

#include "character/Mod_Player.h"
#include "commerce/Shop.h"
#include "commerce/ShopViewLang.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/Layout.h"
#include "core/structure/PopUp.h"
#include "items/BoxGrid.h"
#include "town/Mod_Npc.h"

namespace commerce {

// Rounds up: 6 items give (6 - 1) / 6 + 1 = 1 page, 7 give 2.
int ShopPagesView::pagesOf(int total) { return total <= 0 ? 1 : (total - 1) / PAGE_SIZE + 1; }

ShopPagesView::~ShopPagesView() { _boxList.clear(); }

void ShopPagesView::redraw() {
  if (inStage()) {
    render();
    return;
  }
  // A list that arrives after the window was closed must not open it again.
  if (!m_gate.asked()) return;
  loadAssets(
      Shop::ASSET, [this] { render(); }, ShopViewLang::LaodingShopTip());
}

void ShopPagesView::buildBody(bool developLayer, const std::function<void(items::BoxGrid&)>& made) {
  // _shop is set before made runs, because the wiring of a grid may reach its cell through it.
  _shop = core::Layout::getInstance().createLayoutObject<Shop>(false);
  _shop->setOnClose([this] { close(); });
  _shop->setOnTabClick([this](int tab) { onTabClick(tab); });
  _shop->setOnPageClick([this](int page) { onPageClick(page); });
  _ui = std::static_pointer_cast<core::BaseSpritePane>(_shop);
  const auto& boxes = _shop->boxList();
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    auto grid = std::make_unique<items::BoxGrid>(static_cast<int>(i), items::BoxGrid::TypeShop,
                                                 boxes[i], false, developLayer);
    grid->canDrag = false;
    made(*grid);
    _boxList.push_back(std::move(grid));
  }
  _shop->setTab(SHOP_BUY_OR_SELL);
}

void ShopPagesView::place() {
  if (inStage()) return;
  // From here being shown, not being asked, lets later lists through the gate.
  m_gate.settle();
  _popupLayer->addView(self(), _shop->content());
  items::BoxGrid::isOpenShop() = true;
}

void ShopPagesView::updatePlayrAttrInfo() {
  if (!inStage() || !_shop) return;
  showBalance();
}

void ShopPagesView::onTabClick(int tab) {
  if (tab == SHOP_BUY_OR_SELL) {
    showBuyList(1);
  } else {
    showRecycleList(1);
  }
}

void ShopPagesView::onPageClick(int page) {
  if (onBuyTab()) {
    showBuyList(page);
  } else {
    showRecycleList(page);
  }
}

bool ShopPagesView::onBuyTab() const { return _shop && _shop->tab() == SHOP_BUY_OR_SELL; }

void ShopPagesView::followDetail() {
  // Cancelling first keeps a single registration however often the window is rendered.
  _data->cancelPatch(character::Mod_Player::Get_Player_Detail, m_onDetail);
  _data->patch(character::Mod_Player::Get_Player_Detail, m_onDetail);
}

void ShopPagesView::close() {
  m_gate.settle();
  // Read before leaving the layer; the shop mode is cleared only if this window was on stage.
  const bool shown = inStage();
  leaveWindowLayer();
  if (shown) items::BoxGrid::isOpenShop() = false;
  clear();
}

void ShopPagesView::dropBody(const core::ActionRecord& listRecord) {
  _data->cancelPatch(listRecord, m_onList);
  _data->cancelPatch(town::Mod_Npc::Repurchase, m_onRecycle);
  _data->cancelPatch(character::Mod_Player::Get_Player_Detail, m_onDetail);
  // Points into _boxList without owning, so it is reset before the grids are destroyed. The grids
  // in turn go before the body whose cells they use.
  _clickBox = nullptr;
  _boxList.clear();
  dropLayout(_shop);
}

}  // namespace commerce
