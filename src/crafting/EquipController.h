#pragma once

#include <string>
#include <vector>

#include "core/CustomObject.h"
#include "core/mvc/registry/SubController.h"
#include "crafting/EquipEntry.h"

namespace crafting {

// The forge's queries over the worn equipment and the forge tables; it keeps nothing between
// calls.
class EquipController : public core::SubController {
 public:
  // The worn equipment below the highest star, in slot order.
  std::vector<StrengthenEntry> getEquListForStrengthen();
  // One entry per worn equipment and recipe that consumes it: slots, then recipes in order.
  std::vector<UpLevelEntry> getEquListForUpLevel();
  UpLevelDetail getUpLevelDetailed(const UpLevelEntry& entry);
  // Whether the bag, the warehouse and the worn equipment hold every material of the recipe.
  bool getCanUpLeveEqu(int manuId);
  // The base value with the bonus of that star (stars above the highest use the last row),
  // truncated; a star without a row adds nothing.
  static int getValueAtByStrengthenLevel(int star, const std::string& baseValue);
  // Attack, defence and life of an equipment's configuration at the star and the next.
  static std::vector<AttrRow> getEquAttrList(const core::CustomObject::Record& config, int star);
  // The held count of a table id in the bag, the warehouse and the worn equipment.
  static int heldCount(int tableId);
};

}  // namespace crafting
