/*
 * Runs the money-drawing window from loading its movie to the call that draws. show loads the
 * movie, then setUp builds the layout once, puts it on the popup layer and calls update. update
 * sets the stepper's range, and the stepper's changes come back through onNumChange, which writes
 * the price and the silver. A click on the draw button reaches onZhaoCai, which checks the ingots,
 * asks for confirmation and sends the count. A later player detail runs update again if the window
 * is open.
 */
#include "progress/zhaocai/ZhaoCaiView.h"

#include "character/ExpType.h"
#include "character/Mod_Player.h"
#include "character/PlayerController.h"
#include "character/PlayerRoleInfo.h"
#include "commerce/VipView.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/protocols/Value.h"
#include "core/structure/PopUp.h"
#include "launcher/ServerConfig.h"
#include "platform/core/WhileAlive.h"
#include "progress/zhaocai/ZhaoCai.h"
#include "progress/zhaocai/ZhaoCaiViewLang.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"

namespace progress {

namespace {

using launcher::ServerConfig;

// The silver one draw gives at the player's level; 0 for a level without a row.
std::int64_t silverPerDraw(std::int64_t level) {
  const auto& rows = character::ExpType::USER_CONFIG();
  const auto row = rows.find(static_cast<int>(level));
  return row == rows.end() ? 0 : row->second.zhaocaiMoney;
}

}  // namespace

ZhaoCaiView::ZhaoCaiView() = default;
ZhaoCaiView::~ZhaoCaiView() = default;

std::int64_t ZhaoCaiView::price(std::int64_t used, std::int64_t count) {
  // Draw k of the day costs first + (k − 1) × step: the sum over draws used + 1 to used + count.
  const std::int64_t firstOfThem = ServerConfig::FirstDrawMoneyConsume +
                                   used * ServerConfig::DrawMoneyConsumeAdd;
  // The second term adds the rising steps, 0 + 1 + … + (count − 1); count × (count − 1) is even,
  // so the halving loses nothing. With a first price of 10, a step of 2, 3 draws used and 4
  // wanted, it gives 4 × 16 + 6 × 2 = 76, the same as 16 + 18 + 20 + 22.
  return count * firstOfThem + count * (count - 1) / 2 * ServerConfig::DrawMoneyConsumeAdd;
}

std::int64_t ZhaoCaiView::used() const {
  const character::PlayerRoleInfo* info = _ctrl->playerCtrl()->roleInfo();
  return info ? info->usedDrawMoneyTimes : 0;
}

void ZhaoCaiView::show() {
  if (inStage()) return;
  loadAssets(
      ZhaoCai::ASSET, [this] { setUp(); }, ZhaoCaiViewLang::Loading());
}

void ZhaoCaiView::setUp() {
  // Entered at the first opening alone, so reopening does not patch in a second detail listener.
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<ZhaoCai>();
    m_layout->setOnClose([this] { close(); });
    m_layout->setOnZhaoCai([this](std::int32_t count) { onZhaoCai(count); });
    m_layout->setOnChongZhi([this] { _view->vip()->show(); });
    m_layout->setOnNumChange([this](std::int32_t count) { onNumChange(count); });
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
    m_onDetail =
        core::DataListener(platform::whileAlive(this, [](ZhaoCaiView& self) { self.update(); }));
    _data->patch(character::Mod_Player::Get_Player_Detail, m_onDetail);
  }
  // Tested again, since show may be called twice before the movie is loaded and both calls could
  // end here.
  if (inStage()) return;
  _popupLayer->addView(self(), m_layout->content());
  // Comes after addView, because update does nothing while the window is off the stage.
  update();
}

void ZhaoCaiView::update() {
  if (!m_layout || !inStage()) return;
  const auto player = _ctrl->playerCtrl();
  const character::PlayerRoleInfo* info = player->roleInfo();
  const std::int64_t vipLevel = player->vipLevel();
  // Without role info no draw is offered, and the stepper is fixed at 0.
  m_layout->updateLeftTimes(info ? info->getDrawMoneyTimesLeft(static_cast<int>(vipLevel)) : 0);
  m_layout->setChongZhiLabel(vipLevel == 0 ? ZhaoCaiViewLang::BecomeVip()
                                           : ZhaoCaiViewLang::ChongZhi());
}

void ZhaoCaiView::onNumChange(std::int32_t count) {
  if (count <= 0) {
    m_layout->setInfo(ZhaoCaiViewLang::NoneLeft());
    return;
  }
  m_layout->setInfo(ZhaoCaiViewLang::Info(
      price(used(), count), count * silverPerDraw(_ctrl->playerCtrl()->level())));
}

void ZhaoCaiView::onZhaoCai(std::int32_t count) {
  if (count <= 0) {
    _view->alert()->confirmYesOrNo(
        ZhaoCaiViewLang::NoneLeft(), ZhaoCaiViewLang::Yes(), ZhaoCaiViewLang::No(),
        platform::whileAlive(this, [](ZhaoCaiView& self, unsigned button) {
          if (button == shell::AlertButtonType::Yes) self._view->vip()->show();
        }));
    return;
  }
  // Worked out anew from the draws used at the time of the click, not taken from the information
  // line.
  const std::int64_t cost = price(used(), count);
  if (!_view->ingotEnough(cost)) return;
  _view->alert()->confirmYesOrNo(
      ZhaoCaiViewLang::Confirm(cost, count), ZhaoCaiViewLang::Yes(), ZhaoCaiViewLang::No(),
      platform::whileAlive(this, [count](ZhaoCaiView& self, unsigned button) {
        if (button != shell::AlertButtonType::Yes) return;
        // The count is the one the question named, captured by value; the price is checked and
        // shown here but not sent.
        self._data->call(character::Mod_Player::ZHAO_CAI_ACTION, {}, {core::Value(count)});
      }));
}

void ZhaoCaiView::close() { leaveWindowLayer(); }

}  // namespace progress

namespace core {

std::shared_ptr<progress::ZhaoCaiView> View::ZhaoCai() {
  return createObject<progress::ZhaoCaiView>();
}

}  // namespace core
