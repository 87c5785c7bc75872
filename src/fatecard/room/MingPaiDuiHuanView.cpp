/*
 * Feeds the exchange window from the item table and the player's chip count, and sends the
 * exchanges. After the assets load, complete builds the layout once and refills it at each
 * opening. While the window is open, a player-detail push updates only the chip count and button
 * states, not the rows.
 */
#include "fatecard/room/MingPaiDuiHuanView.h"

#include "character/Mod_Player.h"
#include "character/PlayerData.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "fatecard/Mod_SwapCard.h"
#include "fatecard/hand/MingHunEnum.h"
#include "fatecard/room/MingPaiDuiHuanViewLang.h"
#include "items/ItemType.h"
#include "shell/alert/AlertView.h"
#include "shell/tip/Tip.h"

namespace fatecard {

MingPaiDuiHuanView::MingPaiDuiHuanView() = default;
MingPaiDuiHuanView::~MingPaiDuiHuanView() = default;

// The values must stay in the order of Entry's fields, since each entry is built by position.
std::vector<MingPaiDuiHuan::Entry> MingPaiDuiHuanView::exchangeList() {
  std::vector<MingPaiDuiHuan::Entry> built;
  for (const auto* row : items::ItemType::getExchangeMingHun()) {
    built.push_back({core::CustomObject::field(*row, "name"),
                     core::CustomObject::field(*row, "color"),
                     core::CustomObject::field(*row, "caption"),
                     items::ItemType::intField(*row, "exchangechip"),
                     items::ItemType::intField(*row, "index")});
  }
  return built;
}

void MingPaiDuiHuanView::show() {
  // A window already on the stage is left as it is, with no reload or refill.
  if (inStage()) return;
  loadAssets(
      MingPaiDuiHuan::ASSET, [this] { complete(); }, MingPaiDuiHuanViewLang::LoadAssets());
}

void MingPaiDuiHuanView::complete() {
  if (!_exchange) {
    _exchange = core::Layout::getInstance().createLayoutObject<MingPaiDuiHuan>();
    _ui = std::static_pointer_cast<core::BaseSpritePane>(_exchange);
    _exchange->onClose([this] { hide(); });
    _exchange->onExChange([this](int index, int price) { ExChange(index, price); });
    // The tip service is set before the first updateData, so the rows that call creates can
    // register their buttons.
    _exchange->tip(&shell::Tip::getInstance());
    m_detail = core::DataListener([this] {
      // The listener outlives the window's time on stage, so pushes are skipped while it is
      // closed; the next opening reads the count afresh.
      if (inStage()) _exchange->updateStatus(_data->player()->roleInfo.mingHunBreak);
    });
    _data->patch(character::Mod_Player::Get_Player_Detail, m_detail);
  }
  if (!inStage()) _popupLayer->addView(self(), _exchange->content());
  updateData();
}

void MingPaiDuiHuanView::updateData() {
  if (!_exchange) return;
  // Rows come first because updateStatus judges each button by the price just stored in its row.
  _exchange->setData(exchangeList());
  _exchange->updateStatus(_data->player()->roleInfo.mingHunBreak);
}

// The greyed look does not stop a click, so the price is checked here against the current count:
// with 30 chips, a price of 50 brings up the message, while 50 chips send the request. Only the
// index is sent, not the price. The local count is not reduced here; the shown figure follows the
// player's data.
void MingPaiDuiHuanView::ExChange(int index, int price) {
  if (_data->player()->roleInfo.mingHunBreak < price) {
    _view->alert()->confirm(MingPaiDuiHuanViewLang::MingHunBreakNotEnough());
    return;
  }
  _data->call(Mod_SwapCard::OperatorItem, {},
              {MingHunEnum::MINGHUN_REQUEST_DUIHUANMINGHUN, index, -1, -1});
}

// Only leaves the window layer; the layout and its pooled rows are kept for the next opening.
void MingPaiDuiHuanView::close() { leaveWindowLayer(); }

}  // namespace fatecard

namespace core {

std::shared_ptr<fatecard::MingPaiDuiHuanView> View::mingpaiexchage() {
  return createObject<fatecard::MingPaiDuiHuanView>();
}

}  // namespace core
