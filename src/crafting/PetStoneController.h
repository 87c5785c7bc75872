#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/mvc/registry/SubController.h"
#include "crafting/Holes.h"

namespace crafting {

// One owned stone kind with its count over every stack of the bag and the warehouse.
struct StoneEntry {
  int tableId = 0;
  std::string name;
  std::string icon;  // the item's icon address
  std::string info;  // the configured caption
  int num = 0;
};

// The spirit stones of the pets, read afresh at every query from the pet store, the formation
// model and the bag and warehouse; it keeps nothing between calls.
class PetStoneController : public core::SubController {
 public:
  // Equal stones that make one stone of the next level.
  static constexpr int UpLevelLingShiCostNum = 4;

  using HoleMap = std::map<std::string, Holes::Entries>;

  // The spirit stones owned, highest table id first; forMix leaves out the stones of the top
  // level and puts the kind held most first.
  std::vector<StoneEntry> getLingShiList(bool forMix = false);
  // The luck stones owned, in the same orders.
  std::vector<StoneEntry> getLingPoList(bool forMix = false);

  // The five holes of each own carried pet (the carried team without the player), or with
  // false of each carried pet of the inspected player, by pet GUID.
  HoleMap getMosaicHoleList(bool isSelf = true);
  // Whether the bag and the warehouse hold enough of the stone to raise it in place.
  bool getLingShiCanUpLevel(int tableId);
};

}  // namespace crafting
