#pragma once

#include "town/map/MapViewBase.h"

namespace timedevent {

// The world boss's scene view.
class WorldBossMapView : public town::MapViewBase {
 public:
  void init() override;
};

}  // namespace timedevent
