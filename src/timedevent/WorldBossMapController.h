#pragma once

#include "core/mvc/registry/SubController.h"
#include "timedevent/WorldBossMapData.h"

namespace timedevent {

// The world-boss event's controller: the scenes ask it whether the event runs.
class WorldBossMapController : public core::SubControllerWithOwnData<WorldBossMapData> {
 public:
  bool isOpen() const { return ownData && ownData->isOpen(); }
};

}  // namespace timedevent
