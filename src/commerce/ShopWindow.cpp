/*
 * Opens a shop window together with the bag and keeps a flag shared with the bag's slots in step
 * with it. The family shop adds a round trip: show() asks for the list and starts hearing family
 * results, and the window itself appears when onList() accepts the answer. close() ends the
 * waiting and the hearing before the common closing.
 */
#include "commerce/ShopWindow.h"

#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "family/Family.h"
#include "family/FamilyEnum.h"
#include "family/FamilyLang.h"
#include "family/Mod_Family.h"
#include "items/BoxGrid.h"
#include "items/ItemBase.h"
#include "items/ItemData.h"
#include "items/PackageView.h"
#include "platform/core/WhileAlive.h"
#include "town/NpcData.h"

namespace commerce {

void ShopWindow::show() {
  PlaceholderView::show();
  items::BoxGrid::isOpenShop() = true;
  _view->pack()->show();
}

// The bag stays as it is; the flag alone is taken back.
void ShopWindow::close() {
  PlaceholderView::close();
  items::BoxGrid::isOpenShop() = false;
}

void FamilyShopView::show() {
  if (inStage()) return;
  // Made once and kept, so that close() cancels the same listener that show() added.
  if (!m_listHeard) {
    m_listHeard = platform::whileAlive(this, [](FamilyShopView& self) { self.onList(); });
    m_resultHeard = platform::whileAlive(this, [](FamilyShopView& self) { self.onResult(); });
  }
  // Set before the request, so that onList() accepts an answer however soon it comes.
  m_waiting = true;
  _data->call(family::Mod_Family::OpenShop, m_listHeard, {SHOP_ID});
  family::Family::AddOperatorPatch(m_resultHeard);
  _view->pack()->show();
}

void FamilyShopView::close() {
  // A list that arrives after closing must not open the window again.
  m_waiting = false;
  family::Family::CancelOperatorPatch(m_resultHeard);
  ShopWindow::close();
}

void FamilyShopView::research(int itemId, int cell) {
  if (family::Family::isLeader()) {
    family::Family::Develop(itemId, cell);
  } else {
    _view->showTip(family::FamilyLang::SHOP_ITEM_UNDEVELOP());
  }
}

void FamilyShopView::onList() {
  // Every shop list runs this listener; only the list asked for opens the window.
  if (!m_waiting || _data->npc()->_shopId != SHOP_ID) return;
  // Cleared so that a later list for the same shop does not run the opening a second time.
  m_waiting = false;
  shopId = SHOP_ID;
  ShopWindow::show();
}

void FamilyShopView::onResult() {
  if (family::Family::OPERATOR_RESULT() != family::FamilyEnum::FAMILY_RESEARCH_SUCCESS) return;
  // Empty entries are skipped, and the loop goes on after a match, so several items with one table
  // id are all marked.
  for (const auto& item : items::ItemData::GetItemListByContiner(items::ItemData::CONTAINER_SHOP)) {
    if (item && item->tableId() == family::Family::RESULT_PARAM()) {
      item->develop(items::ItemBase::FAMILY_TECHNOLOGY_RESEARCH_SUCCESS);
    }
  }
}

}  // namespace commerce

namespace core {

std::shared_ptr<commerce::FamilyShopView> View::familyshop() {
  return createObject<commerce::FamilyShopView>();
}

}  // namespace core
