#pragma once

#include <memory>

#include "scene/FrameAvatar.h"
#include "scene/MapStatic.h"
#include "scene/MonsterInfo.h"

namespace scene {

// A monster figure of the mission, world-boss and family-war scenes: it stands, or runs to a
// point the scene gives it.
class MapMonsterAvatar : public FrameAvatar {
 public:
  MapMonsterAvatar();
  ~MapMonsterAvatar() override;

  // A record without a side faces left and is given -1.
  void init(std::shared_ptr<MonsterInfo> record);
  bool isStand() const { return action == MapStatic::STAND; }
  void move(int x, int y) override;
  // A speed other than 0 becomes the figure's speed for this and later moves.
  void moveTo(double x, double y, int speed = 0) override;
  void pass(int ms) override;

  std::shared_ptr<MonsterInfo> info;
};

}  // namespace scene
