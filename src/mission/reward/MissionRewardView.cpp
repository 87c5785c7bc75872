/*
 * Opens the result window once its movie is loaded and hands over to the chest when it closes.
 * show leads to render, directly or as the callback of the load, and render feeds the window the
 * controller's current reward record. The window's own close callback comes back to close.
 */
#include "mission/reward/MissionRewardView.h"

#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/DelayType.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "mission/MissionController.h"
#include "mission/MissionMapView.h"
#include "mission/reward/MissionChest.h"
#include "mission/reward/MissionReward.h"
#include "mission/reward/MissionRewardViewLang.h"

namespace mission {

MissionRewardView::MissionRewardView() = default;
MissionRewardView::~MissionRewardView() = default;

void MissionRewardView::show() {
  if (_view->hasResource(MissionReward::ASSET)) {
    render();
  } else {
    // The chest's movie comes along, so that the chest can follow the window at once.
    if (!_view->hasResource(MissionChest::ASSET)) {
      // This load gets its own responder and render does not wait for it; only the window's movie
      // holds up the opening.
      _view->loadResources({MissionChest::ASSET}, std::make_shared<core::LoadResponder>());
    }
    loadAssets(
        MissionReward::ASSET, [this] { render(); }, MissionRewardViewLang::LoadAssets());
  }
}

void MissionRewardView::render() {
  // The layout is made once and reused, so the close callback is set only here.
  if (!m_reward) {
    m_reward = core::Layout::getInstance().createLayoutObject<MissionReward>();
    m_reward->setOnClose([this] { close(); });
  }
  m_reward->update(_ctrl->missionCtrl()->reward());
  // A window already on stage just gets the new record and is not added to the popup layer again.
  if (!inStage()) _popupLayer->addView(self(), m_reward->content());
}

void MissionRewardView::close() {
  if (_popupLayer != nullptr) _popupLayer->closeView(*this);
  _view->missionMap()->showChest();
  _view->triggerDelayed({core::DelayType::LevelUp});
}

}  // namespace mission

namespace core {

std::shared_ptr<mission::MissionRewardView> View::missionReward() {
  return createObject<mission::MissionRewardView>();
}

}  // namespace core
