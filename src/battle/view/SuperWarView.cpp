/*
 * Starts battles from a report the caller already holds: show checks whether a battle may begin,
 * then start masks the screen and loads. Subclasses add their own checks in show and can hook
 * start, which runs only once the base check has passed.
 */
#include "battle/view/SuperWarView.h"

#include "battle/IWar.h"
#include "battle/SuperWarViewLang.h"
#include "battle/WarData.h"
#include "battle/WarType.h"
#include "character/PlayerController.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "timedevent/WorldBossMapView.h"
#include "town/map/MapViewBase.h"
#include "town/screen/ScreenView.h"

namespace battle {

SuperWarView::SuperWarView() : SuperWarView(WarType::SportWar) {}

SuperWarView::SuperWarView(std::string warType) : WarView(std::move(warType)) {}

void SuperWarView::show() {
  // The kind is tested first, so a WorldBossWar battle never triggers the tip.
  if (_warType != WarType::WorldBossWar && _view->bossMap()->inStageWithTip()) return;
  isLastMonster = false;
  start();
}

void SuperWarView::start() {
  if (_popupLayer != nullptr) _popupLayer->addMask(true);
  loadResources();
}

void SuperWarView::removeWar() {
  if (const auto target = _target) {
    target->close();
    closeWar();
  }
  // Item prompts come back even when no window was open.
  if (const auto& map = _view->screen()->currentMap()) map->showItemTip(true);
}

bool SuperWarView::myself(const std::optional<std::string>& guid) {
  if (!guid || *guid != _ctrl->playerCtrl()->playerId()) return false;
  _view->showTip(SuperWarViewLang::CanNotChallengeSelf());
  return true;
}

}  // namespace battle
