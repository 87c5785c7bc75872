/*
 * Feeds the VIP layout with the player's level and experience. show() loads the movie, render()
 * builds the layout once and puts it on the popup layer, and update() redraws at that moment and
 * again on each player detail. Closing removes the window but keeps layout and listener.
 */
#include "commerce/VipView.h"

#include "character/Mod_Player.h"
#include "character/PlayerData.h"
#include "character/VIPType.h"
#include "commerce/Vip.h"
#include "commerce/VipViewLang.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "core/utils/Lang.h"
#include "platform/core/WhileAlive.h"

namespace commerce {

VipView::VipView() = default;
VipView::~VipView() = default;

void VipView::show() {
  if (inStage()) return;
  loadAssets(
      Vip::ASSET, [this] { render(); }, VipViewLang::Loading());
}

void VipView::render() {
  if (!_vip) {
    _vip = core::Layout::getInstance().createLayoutObject<Vip>();
    _vip->setOnClose([this] { close(); });
    _ui = std::static_pointer_cast<core::BaseSpritePane>(_vip);
    m_onDetail = platform::whileAlive(this, [](VipView& self) { self.update(); });
    _data->patch(character::Mod_Player::Get_Player_Detail, m_onDetail);
  }
  // Two calls of show() before the movie has loaded can both end here; the second must not add the
  // window again.
  if (inStage()) return;
  _popupLayer->addView(self(), _vip->content());
  _view->center(sign(), _vip->content());
  // Must follow addView(), since update() does nothing while the window is off the stage.
  update();
}

void VipView::update() {
  if (!inStage() || !_vip) return;
  const auto& player = *_data->player();
  const int level = static_cast<int>(player.vipLevel);
  _vip->setVipLevel(level);
  const long long exp = player.vipExp;
  const long long expMax = character::VIPType::getVip(level).number("exp");
  _vip->setVipExp(exp, expMax);
  if (level < character::VIPType::MaxVipLevel()) {
    // With 120 of 200 at level 2 the line is given 80 and 3.
    _vip->setNextVipCost(core::Lang::sprintf(VipViewLang::NextLevel(), expMax - exp, level + 1));
  } else {
    _vip->setNextVipCost(VipViewLang::TopLevel());
  }
}

void VipView::close() {
  _view->cancelCenter(sign());
  leaveWindowLayer();
}

}  // namespace commerce

namespace core {

std::shared_ptr<commerce::VipView> View::vip() { return createObject<commerce::VipView>(); }

}  // namespace core
