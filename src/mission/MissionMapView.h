#pragma once

#include "town/map/MapViewBase.h"

namespace mission {

// The mission scene view.
class MissionMapView : public town::MapViewBase {
 public:
  void init() override;
  // Walks the player to the nearest monster of the scene; the scene holds none yet, so
  // nothing moves.
  void gotoNearMonster() {}
  // Places the reward chest after the result window; the scene has no chest yet, so nothing
  // shows.
  void showChest() {}
};

}  // namespace mission
