#include "mission/ChooseMissionView.h"

#include "core/mvc/window/View.h"
#include "core/utils/LangManager.h"
#include "mission/MissionMapView.h"

namespace mission {

namespace {

constexpr int kArrowText = 1274;

}  // namespace

void ChooseMissionView::showWithTownId(int town, int missionId) {
  close();
  if (_view->missionMap()->inStage()) return;
  townId = town;
  autoMissionId(missionId, core::LangManager::Text(kArrowText));
  show();
}

}  // namespace mission

namespace core {

std::shared_ptr<mission::ChooseMissionView> View::chooseMission() {
  return createObject<mission::ChooseMissionView>();
}

}  // namespace core
