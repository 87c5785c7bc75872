/*
 * Opens the escort preparation window and turns its buttons into calls on the data connection.
 * show leads to build, directly or once the assets are loaded; build makes and wires the layout on
 * the first pass and afterwards only refreshes it and adds it again. The role on display is read
 * from the model in showRole, which runs on opening, when the role listener fires, and when a
 * refresh is refused for want of ingots. Both refreshes ask for confirmation first, while starting
 * the escort does not.
 */
#include "escort/ready/TakeBibleReadyView.h"

#include "character/PlayerController.h"
#include "character/VIPType.h"
#include "commerce/VipView.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "core/utils/Lang.h"
#include "escort/Mod_Take_Bible.h"
#include "escort/TakeBibleController.h"
#include "escort/TakeBibleData.h"
#include "escort/TakeBibleRoadViewLang.h"
#include "escort/TakeBibleWarLang.h"
#include "escort/ready/TakeBibleReady.h"
#include "launcher/ServerConfig.h"
#include "platform/core/WhileAlive.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "shell/tip/TipView.h"

namespace escort::ready {

namespace {

using Lang = TakeBibleRoadViewLang;

bool yes(unsigned button) { return button == shell::AlertButtonType::Yes; }

}  // namespace

void TakeBibleReadyView::show() {
  if (_view->hasResource(ASSET)) {
    build();
    return;
  }
  loadAssets(ASSET, [this] { build(); }, TakeBibleWarLang::LoadAssets());
}

void TakeBibleReadyView::build() {
  if (!m_layout) {
    m_layout = std::make_shared<TakeBibleReady>();
    // The player is captured rather than a number, so the tip gets the level of the moment it
    // asks.
    const auto player = _ctrl->playerCtrl();
    m_layout->tip(&_view->tipV()->tip(), [player] { return static_cast<int>(player->level()); });
    m_layout->onClose([this] { close(); });
    m_layout->onRefreshAngel([this] { onRefreshAngel(); });
    m_layout->onStartEscort([this] { onStartEscort(); });
    m_layout->onRefreshTop([this] { onRefreshTop(); });
    m_layout->init();
    m_layout->visiableRefreshBtn(true);
    // Kept as a member because the same listener is patched in here and passed again with the call
    // in onRefreshAngel.
    m_roleListener = platform::whileAlive(this, [](TakeBibleReadyView& self) { self.showRole(); });
    _data->patch(Mod_Take_Bible::REFRESH_ROLE, m_roleListener);
  }
  showRole();
  // Showing an open window again updates the role but does not add the window to the popup layer
  // twice.
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
}

void TakeBibleReadyView::showRole() {
  if (m_layout) m_layout->currentRole(_ctrl->TakeBible()->currentRole());
}

void TakeBibleReadyView::onRefreshAngel() {
  if (!_view->ingotEnough(REFRESH_PRICE)) {
    showRole();
    return;
  }
  _view->alert()->showYesNoMsg(
      core::Lang::sprintf(Lang::REFRESH_ROLE_WITH_INGOT(), REFRESH_PRICE), Lang::Sure(),
      Lang::Cancel(), platform::whileAlive(this, [](TakeBibleReadyView& self, unsigned button) {
        if (!yes(button)) return;
        self._data->call(Mod_Take_Bible::REFRESH_ROLE, self.m_roleListener, {}, false);
        // The pictures stay dark until the listener runs showRole; with the top role already on
        // display they are left lit.
        if (self.m_layout->currentRole() != TakeBibleData::TopRoleId) self.m_layout->darkenAll();
      }));
}

void TakeBibleReadyView::onStartEscort() {
  _data->call(Mod_Take_Bible::START);
  close();
}

void TakeBibleReadyView::onRefreshTop() {
  // The order is VIP level, role, then ingots: a player below the level is offered the VIP window
  // even with the top role already set.
  if (_ctrl->playerCtrl()->vipLevel() < character::VIPType::whenCanUseTakeBibleRefreshToTop()) {
    _view->alert()->confirmYesOrNo(Lang::SummonLimit(), Lang::Sure(), Lang::Cancel(),
                                   platform::whileAlive(this, [](TakeBibleReadyView& self, unsigned button) {
                                     if (yes(button)) self._view->vip()->show();
                                   }));
    return;
  }
  if (_ctrl->TakeBible()->currentRole() == TakeBibleData::TopRoleId) {
    _view->showTip(Lang::Top(), Lang::SystemInfo());
    return;
  }
  const int price = launcher::ServerConfig::TakeBibleRefreshCost;
  if (!_view->ingotEnough(price)) return;
  _view->alert()->confirmYesOrNo(
      core::Lang::sprintf(Lang::RefreshTopConfirm(), price), Lang::Sure(), Lang::Cancel(),
      platform::whileAlive(this, [](TakeBibleReadyView& self, unsigned button) {
        if (yes(button)) self._data->call(Mod_Take_Bible::Vip_Refresh_To_Top);
      }));
}

void TakeBibleReadyView::close() {
  // Does nothing when the window is not on stage. The layout is kept for the next show.
  if (_popupLayer != nullptr && inStage()) _popupLayer->closeView(*this);
}

}  // namespace escort::ready

namespace core {

std::shared_ptr<escort::ready::TakeBibleReadyView> View::takeBibleReady() {
  return createObject<escort::ready::TakeBibleReadyView>();
}

}  // namespace core
