/*
 * Runs the goal window between the model, the server and the layout. show() loads the movie,
 * build() creates and wires the layout, and update() draws the model's list. A claim goes out
 * through onGet(), and the next goal push lifts the pending state and redraws.
 */
#include "progress/goal/HeLuoView.h"

#include "core/OperatorResult.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/protocols/Value.h"
#include "core/structure/PopUp.h"
#include "platform/core/WhileAlive.h"
#include "progress/HeLuoData.h"
#include "progress/Mod_HeLuo.h"
#include "progress/goal/HeLuo.h"
#include "progress/goal/HeLuoController.h"
#include "progress/goal/HeLuoLang.h"
#include "shell/tip/TipView.h"

namespace progress {

HeLuoView::HeLuoView() = default;
HeLuoView::~HeLuoView() = default;

void HeLuoView::show() {
  if (inStage()) {
    update();
    return;
  }
  loadAssets(
      HeLuo::ASSET, [this] { build(); }, HeLuoLang::LoadAssets());
}

void HeLuoView::build() {
  // Created once and reused by later openings; whileAlive ties the callback to this view's
  // lifetime.
  if (!m_onPush) {
    m_onPush = core::DataListener(
        platform::whileAlive(this, [](HeLuoView& self) { self.onGoalPush(); }));
  }
  core::OperatorResult::patchOperation(core::OperatorResult::HELUO_UPDATE, m_onPush);
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<HeLuo>();
    m_layout->setTip(&_view->tipV()->tip());
    m_layout->setOnClose([this] { close(); });
    m_layout->setOnGet([this] { onGet(); });
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
  }
  // The pending state lives in the view, so a window reopened before the push still shows a greyed
  // button.
  m_layout->setClaimPending(m_claimPending);
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
  update();
}

void HeLuoView::onGoalPush() {
  m_claimPending = false;
  if (m_layout) m_layout->setClaimPending(false);
  update();
}

void HeLuoView::update() {
  const auto model = _ctrl->heLuoCtrl()->ownData;
  if (!m_layout || !inStage() || !model) return;
  m_layout->updateList(model->list());
  // Closing releases the layout, so nothing may use it after this; build() therefore calls
  // update() last.
  if (HeLuoData::complateAll()) close();
}

void HeLuoView::onGet() {
  const auto model = _ctrl->heLuoCtrl()->ownData;
  // Only the current goal the server marked claimable, once until its next push.
  if (m_claimPending || !model || model->currHeLuo().statue != HeLuoData::STATUS_CAN_COMPLATE) {
    return;
  }
  // Set before the call goes out, so another click is already refused.
  m_claimPending = true;
  m_layout->setClaimPending(true);
  _data->call(Mod_HeLuo::GetAward, {}, {core::Value(model->currHeLuo().id)});
}

void HeLuoView::close() {
  leaveWindowLayer();
  clear();
}

void HeLuoView::clear() { dropLayout(m_layout); }

}  // namespace progress

namespace core {

std::shared_ptr<progress::HeLuoView> View::heLuo() { return createObject<progress::HeLuoView>(); }

}  // namespace core
