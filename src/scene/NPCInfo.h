#pragma once

#include <string>

namespace scene {

// An NPC placed in a scene (scene pixels), as the town view builds it.
struct NPCInfo {
  int id = 0;  // -2: the family guard
  std::string name;
  int x = 0;
  int y = 0;
  std::string sign;     // frame-strip sign of the figure
  std::string topIcon;  // icon above the head, "-1" for none
  bool build = false;   // stands like a building: no idle loop, no head icon or quest marks
};

}  // namespace scene
