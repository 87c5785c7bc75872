/*
 * Runs the incense window and checks an offering or the purchase of another one before the request
 * goes to the server. show() loads the symbol and render() builds the layout and fills it from the
 * player and the own family. Confirming goes through onOk() and pay(), buying through onBuy().
 * Both rely on the player's data at the moment of the click, and a price in ingots is confirmed in
 * a dialog first.
 */
#include "familywar/FamilyIncenseView.h"

#include <cstdint>
#include <utility>

#include "character/PlayerData.h"
#include "character/VIPType.h"
#include "commerce/VipView.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "core/utils/Lang.h"
#include "family/Family.h"
#include "familywar/FamilyIncense.h"
#include "familywar/FamilyIncenseLang.h"
#include "familywar/FamilyIncenseType.h"
#include "role/AssetLoadLang.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "shell/alert/AlertViewLang.h"

namespace familywar {

FamilyIncenseView::FamilyIncenseView() = default;
FamilyIncenseView::~FamilyIncenseView() = default;

void FamilyIncenseView::show() {
  if (inStage()) return;
  loadAssets(
      FamilyIncense::ASSET, [this] { render(); }, role::AssetLoadLang::LOAD_FAMILY_INCENSE());
}

void FamilyIncenseView::render() {
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<FamilyIncense>();
    m_layout->onClose = [this] { close(); };
    m_layout->onCancel = [this] { close(); };
    m_layout->onOk = [this](int option) { onOk(option); };
    m_layout->onBuy = [this] { onBuy(); };
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
  }
  // Must come before update(), which does nothing until the window is on its layer.
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
  update();
}

void FamilyIncenseView::update() {
  if (!inStage() || !m_layout) return;
  const family::FamilyPtr family = family::Family::SelfFamily();
  // Without a family there is no level to compute from, so the window keeps its present texts.
  if (!family) return;
  const auto player = _data->player();
  m_layout->updateLeftBuyTimes(static_cast<int>(player->familyIncenseLeftBuyTimes));
  // The total is fixed at 1, so the count reads "0/1" before the offering and "1/1" after it.
  m_layout->updateIncenseTimes(static_cast<int>(player->familyIncenseTimes), 1);
  m_layout->updateVipLevel(static_cast<int>(player->vipLevel));
  m_layout->updateLevel(family->Level);
}

void FamilyIncenseView::onOk(int option) {
  // The window counts options from 1 and the configuration modes from 0, so option 3 is sent as
  // mode 2.
  const int mode = option - 1;
  if (_data->player()->familyIncenseTimes != 0) {
    _view->showTip(FamilyIncenseLang::TIMES_USE_OUT());
  } else {
    // The request captures only the mode, because the ingot dialog may be answered after close()
    // below has dropped the layout.
    pay(mode, [mode] { family::Family::incense(mode); });
  }
  // The window closes in each case, also after the tip or when the money is short.
  close();
}

void FamilyIncenseView::pay(int mode, std::function<void()> send) {
  const JossStick* row = FamilyIncenseType::getFamilyIncenseByMode(mode);
  const family::FamilyPtr family = family::Family::SelfFamily();
  // Without a row or a family the cost is 0; a missing row then takes the default branch, which
  // sends without looking at the cost.
  const std::int64_t cost = row && family ? row->cost(family->Level) : 0;
  switch (row ? row->costmoneytype : FamilyIncenseType::MONEY_UNKNOWN) {
    case FamilyIncenseType::MONEY_COIN:
      if (_view->coinEnough(cost)) send();
      return;
    case FamilyIncenseType::MONEY_GOLD:
      // Checked before the dialog, so a player with too few ingots is not asked to confirm. With a
      // rate of 5 at level 10 the dialog names 50.
      if (!_view->ingotEnough(cost)) return;
      _view->alert()->showYesNoMsg(core::Lang::sprintf(FamilyIncenseLang::COST_GOLD(), cost),
                                   shell::AlertViewLang::Confirm(), shell::AlertViewLang::Cancel(),
                                   [send = std::move(send)](unsigned button) {
                                     if (button == shell::AlertButtonType::Yes) send();
                                   });
      return;
    default:  // another currency, which the server alone checks
      send();
  }
}

void FamilyIncenseView::onBuy() {
  const auto player = _data->player();
  // Another offering can be bought only after the present one is used; at 0 used the player gets a
  // tip instead.
  if (player->familyIncenseTimes == 0) {
    _view->showTip(FamilyIncenseLang::TIMES_NOT_USE());
    return;
  }
  const int limit = character::VIPType::BUY_JOSS_STICKS_VIP_LIMIT();
  // Tested before the remaining purchases, so a player below the limit is pointed to the VIP
  // window even when none are left.
  if (player->vipLevel < limit) {
    _view->alert()->showYesNoMsg(core::Lang::sprintf(FamilyIncenseLang::VIP_RESET(), limit), "", "",
                                 [this](unsigned button) {
                                   if (button == shell::AlertButtonType::Yes) _view->vip()->show();
                                 });
    return;
  }
  // No price yet (or a price below 0) is no offering to buy either.
  const std::int64_t price = player->familyIncenseBuyNeedGold;
  if (player->familyIncenseLeftBuyTimes == 0 || price < 0) {
    _view->showTip(FamilyIncenseLang::TIMES_REST_OUT());
    return;
  }
  // The price is captured by value, so the ingot check after Yes uses the amount the dialog named,
  // even if the player's data changes meanwhile. The balance is checked only then, not before
  // asking.
  _view->alert()->showYesNoMsg(core::Lang::sprintf(FamilyIncenseLang::TIMES_RESET(), price),
                               shell::AlertViewLang::Confirm(), shell::AlertViewLang::Cancel(),
                               [this, price](unsigned button) {
                                 if (button != shell::AlertButtonType::Yes) return;
                                 if (_view->ingotEnough(price)) family::Family::buyIncenseTimes();
                               });
}

void FamilyIncenseView::close() {
  // The window leaves its layer while the layout still exists; clear() then drops it, and the next
  // render() builds a new one.
  leaveWindowLayer();
  clear();
}

void FamilyIncenseView::clear() { dropLayout(m_layout); }

}  // namespace familywar

namespace core {

std::shared_ptr<familywar::FamilyIncenseView> View::familyIncense() {
  return createObject<familywar::FamilyIncenseView>();
}

}  // namespace core
