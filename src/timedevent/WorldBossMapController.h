#pragma once

#include "core/mvc/registry/SubController.h"
#include "timedevent/WorldBossMapData.h"

namespace timedevent {

// The world-boss event's controller: the scenes ask it whether the event runs.
class WorldBossMapController : public core::SubControllerWithOwnData<WorldBossMapData> {
 public:
  bool isOpen() const { return ownData && ownData->isOpen(); }
  // The world boss model, whose revive countdown the family war scene reads too.
  const std::shared_ptr<WorldBossMapData>& worldboss() const { return ownData; }
};

}  // namespace timedevent
