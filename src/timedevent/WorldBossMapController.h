#pragma once

#include <memory>

#include "core/mvc/registry/SubController.h"
#include "timedevent/WorldBossData.h"

namespace timedevent {

// The world-boss event's controller: the scenes, the activity strip and the boss battle
// launcher read the event and its bosses through it.
class WorldBossMapController : public core::SubControllerWithOwnData<WorldBossData> {
 public:
  bool isOpen() const { return ownData && ownData->isOpen(); }
  // The world boss model, whose revive countdown the family war scene reads too.
  const std::shared_ptr<WorldBossData>& worldboss() const { return ownData; }
  int combatBuff() const { return ownData->combatBuff(); }
  const std::shared_ptr<battle::WarData>& warData() const { return ownData->warData(); }
  int warStatus() const { return ownData->warStatus(); }
  std::vector<std::shared_ptr<BossInfo>>& bossList() { return ownData->bossList(); }
  // The boss of that town, the list built first while it is empty; null for a town without one.
  std::shared_ptr<BossInfo> getBossObjAtTownId(int townId);
  void nowBoss(std::shared_ptr<BossInfo> boss) { ownData->nowBoss(std::move(boss)); }
};

}  // namespace timedevent
