#pragma once

#include <array>
#include <map>
#include <string>

#include "core/mvc/registry/SubController.h"
#include "crafting/Holes.h"

namespace crafting {

// The spirit stones of the pets, read afresh at every query from the pet store, the formation
// model and the bag and warehouse; it keeps nothing between calls.
class PetStoneController : public core::SubController {
 public:
  // Equal stones that make one stone of the next level.
  static constexpr int UpLevelLingShiCostNum = 4;

  using HoleMap = std::map<std::string, Holes::Entries>;

  // The five holes of each own carried pet (the carried team without the player), or with
  // false of each carried pet of the inspected player, by pet GUID.
  HoleMap getMosaicHoleList(bool isSelf = true);
  // Whether the bag and the warehouse hold enough of the stone to raise it in place.
  bool getLingShiCanUpLevel(int tableId);
};

}  // namespace crafting
