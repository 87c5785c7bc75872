#pragma once

namespace scene {

// A portal to the mission chooser: where its figure stands and, once the scene has placed it,
// where the player walks to use it (scene pixels).
struct PortalInfo {
  static constexpr int TypeMission = 1;
  static constexpr int TypeMissionHero = 2;

  int type = 0;
  int x = 0;
  int y = 0;
  int toX = 0;
  int toY = 0;
};

}  // namespace scene
