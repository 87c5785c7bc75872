/*
 * Finds the world-boss record of a town in the model's list, asking the model to fill that list
 * first when it is empty, and creates the controller for the registry.
 */
#include "timedevent/WorldBossMapController.h"

#include <algorithm>

#include "core/mvc/registry/Controller.h"

namespace timedevent {

std::shared_ptr<BossInfo> WorldBossMapController::getBossObjAtTownId(int townId) {
  auto& list = ownData->bossList();
  // Bound by reference, so the search sees what Init puts there.
  if (list.empty()) ownData->Init();
  const auto it = std::find_if(list.begin(), list.end(),
                               [townId](const auto& boss) { return boss->mapId == townId; });
  return it == list.end() ? nullptr : *it;
}

}  // namespace timedevent

namespace core {

std::shared_ptr<timedevent::WorldBossMapController> Controller::worldBossMapCtrl() {
  return createObject<timedevent::WorldBossMapController>();
}

}  // namespace core
