#pragma once

#include <pugixml.hpp>

namespace home {

// The pet cultivation centre: pet experience, centre levels and hook modes of the game
// configuration (sections `petExps`, `CultivationCenterLevels`, `PetHookModes` and
// `PetHookTimeModes`), kept for their lookups.
class RobotType {
 public:
  static void init();

  static inline pugi::xml_node petExps_XML;
  static inline pugi::xml_node CultivationCenterLevels_XML;
  static inline pugi::xml_node PetHookModes_XML;
  static inline pugi::xml_node PetHookTimeModes_XML;
};

}  // namespace home
