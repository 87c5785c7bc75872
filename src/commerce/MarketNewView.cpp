/*
 * Runs the market window between its layout and the market model. show() loads the movie and
 * setUp() builds the layout once, then adds, centres and refreshes it. The stepper's value comes
 * back through onNumChange for the information line and through purchase for the order, both
 * priced by MarketData::costOfMore. Groups left and the VIP label are redrawn at each opening and
 * at each player detail.
 */
#include "commerce/MarketNewView.h"

#include "character/Mod_Home.h"
#include "character/Mod_Player.h"
#include "character/PlayerData.h"
#include "commerce/MarketData.h"
#include "commerce/MarketNew.h"
#include "commerce/MarketNewViewLang.h"
#include "commerce/VipView.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "core/utils/Lang.h"
#include "hud/guide/GuideView.h"
#include "launcher/ServerConfig.h"
#include "platform/core/WhileAlive.h"
#include "shell/alert/AlertView.h"

namespace commerce {

MarketNewView::MarketNewView() = default;
MarketNewView::~MarketNewView() = default;

std::shared_ptr<MarketData> MarketNewView::market() const { return _data->market(); }

void MarketNewView::show() {
  if (inStage()) return;
  loadAssets(
      MarketNew::ASSET, [this] { setUp(); }, MarketNewViewLang::Loading());
}

void MarketNewView::setUp() {
  // The callbacks and the detail listener are attached only with the first layout; doing it at
  // each opening would register the listener again.
  if (!_win) {
    _win = core::Layout::getInstance().createLayoutObject<MarketNew>();
    _win->setOnClose([this] { close(); });
    _win->setOnZhaoCai([this](std::int32_t groups) { purchase(groups); });
    _win->setOnChongZhi([this] { _view->vip()->show(); });
    _win->setOnNumChange([this](std::int32_t groups) { onNumChange(groups); });
    _ui = std::static_pointer_cast<core::BaseSpritePane>(_win);
    m_onDetail = platform::whileAlive(this, [](MarketNewView& self) { self.refresh(); });
    _data->patch(character::Mod_Player::Get_Player_Detail, m_onDetail);
  }
  // Asked again after loading, since a second show() during the load may already have opened the
  // window.
  if (inStage()) return;
  _popupLayer->addView(self(), _win->content());
  _view->center(sign(), _win->content());
  refresh();
}

void MarketNewView::refresh() {
  if (!_win) return;
  // The same number as before leaves the stepper alone, so a detail arriving while the player
  // chooses does not disturb the choice.
  _win->updateLeftTimes(market()->goldDayTradeLeft());
  _win->setChongZhiLabel(_data->player()->vipLevel == 0 ? MarketNewViewLang::BecomeVip()
                                                        : MarketNewViewLang::ChongZhi());
  _view->guide()->showDelayTip(*this);
}

void MarketNewView::onNumChange(std::int32_t groups) {
  // The stepper stands at 0 only when the day's groups are used up, so the line says so instead of
  // quoting a price.
  if (groups == 0) {
    _win->setInfo("<font color='0xFFFF66'>" + MarketNewViewLang::Zero() + "</font>");
    return;
  }
  // With 2 groups bought and 3 chosen, the line shows the price of groups 3 to 5 and 3 ×
  // ResourceCountPerGroup resources. The product is taken in 64 bits.
  _win->setInfo(
      "<font color='0x00cc00'>" +
      core::Lang::sprintf(MarketNewViewLang::Info(), market()->costOfMore(groups),
                          std::int64_t{groups} * launcher::ServerConfig::ResourceCountPerGroup) +
      "</font>");
}

void MarketNewView::purchase(std::int32_t groups) {
  // With nothing left to buy, the click offers the VIP window, because the day's limit depends on
  // the VIP level.
  if (groups <= 0) {
    _view->alert()->ask(
        MarketNewViewLang::Zero(),
        platform::whileAlive(this, [](MarketNewView& self) { self._view->vip()->show(); }));
    return;
  }
  const std::int64_t price = market()->costOfMore(groups);
  // Checked before the question, so a player short of ingots is not asked to confirm.
  if (!_view->ingotEnough(price)) return;
  _view->alert()->ask(core::Lang::sprintf(MarketNewViewLang::Confirm(), price, groups),
                      platform::whileAlive(this, [groups](MarketNewView& self) {
                        // The request carries the trade type and the group count but not the
                        // quoted price. The count is captured by value, so moving the stepper
                        // while the question is open does not change the order.
                        self._data->call(character::Mod_Home::MARKET_ACTION, {},
                                         {MarketData::MARKET_TRADE_TYPE_GOLD, -1, -1, -1, -1.0, 0,
                                          0, 0, 0, groups});
                      }));
}

void MarketNewView::close() {
  _view->cancelCenter(sign());
  leaveWindowLayer();
}

}  // namespace commerce

namespace core {

std::shared_ptr<commerce::MarketNewView> View::market() {
  return createObject<commerce::MarketNewView>();
}

}  // namespace core
