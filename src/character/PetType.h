#pragma once

#include <map>

#include <pugixml.hpp>

#include "core/CustomObject.h"

namespace character {

// The pet tables of the game configuration: six sections kept for their lookups, and the
// pet score table read from `PetScores`, which is then released.
class PetType {
 public:
  static void init();

  static inline pugi::xml_node Lingshouyuans_XML;
  static inline pugi::xml_node PetAttrs_XML;
  static inline pugi::xml_node PetGrows_XML;
  static inline pugi::xml_node PetRecruits_XML;
  static inline pugi::xml_node PetRecruitFames_XML;
  static inline pugi::xml_node PetRandomAttrs_XML;
  // By score index: index, score, des and color as texts.
  static inline std::map<int, core::CustomObject::Record> petScores;
};

}  // namespace character
