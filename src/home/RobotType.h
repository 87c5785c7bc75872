#pragma once

#include <pugixml.hpp>

namespace home {

// The pet cultivation centre: pet experience, centre levels and hook modes of the game
// configuration (sections `petExps`, `CultivationCenterLevels`, `PetHookModes` and
// `PetHookTimeModes`), kept for their lookups.
class RobotType {
 public:
  struct PetExp {
    int level = 0;
    long long needExp = 0;
    long long baseHangupExp = 0;
    double flyExpFactor = 0;
    double flyCostMoneyFactor = 0;
  };

  static void init();
  // The pet experience row of the level, read on its first lookup; all 0 without one.
  static const PetExp& getPetExp(int level);

  static inline pugi::xml_node petExps_XML;
  static inline pugi::xml_node CultivationCenterLevels_XML;
  static inline pugi::xml_node PetHookModes_XML;
  static inline pugi::xml_node PetHookTimeModes_XML;
};

}  // namespace home
