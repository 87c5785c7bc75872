#pragma once

#include "town/map/MapViewBase.h"

namespace mission {

// The mission scene view.
class MissionMapView : public town::MapViewBase {
 public:
  void init() override;
};

}  // namespace mission
