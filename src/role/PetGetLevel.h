#pragma once

#include "core/CustomObject.h"

namespace role {

// The pet ascension costs of the game configuration (section `PetGetLevels`, rows
// `PetGetLevel` keyed by the pet level): `costtype` (unused: ascension is paid in ingots),
// `costvalue` (the price when no free ascension is left), `feisheng` (the levels one ascension
// adds) and `gold` (the surcharge past the player's level). Every value stays text.
class PetGetLevel {
 public:
  using Record = core::CustomObject::Record;

  static void init();
  // The record of that pet level, read on first lookup and kept for the run; every level
  // without a row shares one empty record.
  static const Record& getPetGetLevel(int level);
};

}  // namespace role
