// What the progress prompts ask of the pet recruiters, the town, the toolbar and the formation
// window.
#include <algorithm>

#include "character/PlayerController.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "crafting/PetRecuitController.h"
#include "formation/DeployView.h"
#include "hud/toolbar/ToolbarView.h"
#include "shell/processtips/ProcessTipsView.h"
#include "town/NPCType.h"
#include "town/map/TownMapView.h"

namespace shell {

// The count comes from the pet recruiters' controller, so the prompt keeps no recruiting rules of
// its own.
int ProcessTipsView::canRecruit(std::int64_t reputation, std::int64_t level) const {
  return _ctrl->petRecruit()->getCanRecruitNumByFameAndLevel(reputation, level);
}

bool ProcessTipsView::townShown() const { return _view->townMap()->inStage(); }

void ProcessTipsView::practiceFromToolbar() { _view->toolbar()->onPractice(); }

void ProcessTipsView::walkToFirstNpc(const std::vector<int>& ids) {
  // The town's NPC list sets the order, not ids: with ids 5, 3 and a town listing 3 before 5, the
  // walk goes to 3. If no id belongs to the current town, nothing happens.
  for (const auto& npc : town::NPCType::getNpcList(_ctrl->playerCtrl()->townId())) {
    if (std::find(ids.begin(), ids.end(), npc.id) == ids.end()) continue;
    _view->townMap()->moveToNPCAtId(npc.id);
    return;
  }
}

void ProcessTipsView::repositionToolbar() { _view->toolbar()->reposition(); }

void ProcessTipsView::openSkillTab() {
  const auto deploy = _view->deploy();
  // Set before show so that the choice is in place when the window opens.
  deploy->defautShowSkillTab = true;
  deploy->show();
}

}  // namespace shell
