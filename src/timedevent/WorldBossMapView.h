#pragma once

#include "town/map/MapViewBase.h"

namespace timedevent {

// The world boss's scene view.
class WorldBossMapView : public town::MapViewBase {
 public:
  void init() override;
  // Makes the world-boss scene the current scene and enters that town.
  void gotoBossTown(int townId);
};

}  // namespace timedevent
