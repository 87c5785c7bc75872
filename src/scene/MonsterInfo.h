#pragma once

#include <string>

namespace scene {

// A monster group, a boss or a world boss in a scene (scene pixels).
struct MonsterInfo {
  int x = 0;
  int y = 0;
  std::string id;  // key in the scene and target of the fight request
  std::string name;
  std::string sign;
  std::string sayMsg;
  int position = 0;  // -1 left, 1 right; 0 (none set) counts as left
  int quality = 0;
  bool isBoss = false;
  std::string nameColor = "#FF0000";

  // The name in a font tag of size 20 and the name colour.
  std::string nameHtml() const;
};

}  // namespace scene
