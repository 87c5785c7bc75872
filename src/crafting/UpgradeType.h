#pragma once

#include <string>
#include <vector>

#include "core/CustomObject.h"

namespace crafting {

// One recipe of `EquipManufactures`: the equipment it makes from a worn base and materials.
// The three material lists are read to the shortest of them and stand position by position;
// when the recipe consumes a base equipment, the base is position 0, needed once, worth no
// ingots. -1 marks an empty position.
struct Manufacture {
  std::string id;
  std::string name;
  std::string EquipId;
  std::string needEquipId;
  std::string needSmithylevel;
  std::string costmoney;
  std::vector<std::string> costitemId;
  std::vector<std::string> costitemNum;
  std::vector<int> equivalentingot;
  std::string reduceLevel;
  // Whether the base was put in front of the lists.
  bool hasBase = false;
};

// The forge's three sections of the game configuration: the recipes (`EquipManufactures`),
// the strengthen stars (`EquipStrengthens`) and the smithy levels (`EquipMakerLevels`). Every
// record is read on its first lookup and kept for the run; a key without a row gets one shared
// empty record.
class UpgradeType {
 public:
  static constexpr int MaxStrengthenLevel = 100;

  static const std::vector<std::string>& EquipManufacture_DATA_FORMAT();
  static const std::vector<std::string>& EquipStrengthen_DATA_FORMAT();
  static const std::vector<std::string>& EquipMakerLevels_DATA_FORMAT();

  static void init();

  static const Manufacture& getManufacture(int id);
  // Every recipe in document order.
  static const std::vector<const Manufacture*>& getAllManufacture();
  // The star row as text, its `successrate` divided by 100; the item attribute lines read its
  // `strengthen`, the percentage the star adds to the base values.
  static const core::CustomObject::Record& getStrengthen(int level);
  // The records of stars 0 to n - 1, n being the number of star rows.
  static const std::vector<const core::CustomObject::Record*>& getAllStrengthen();
  // The `level` of the last record of getAllStrengthen; 0 without star rows.
  static int getMaxStrengthenLevel();
  // The smithy row as text, `times` in seconds and `strengthenrate` divided by 100.
  static const core::CustomObject::Record& getEquipMakerLevel(int level);
  // The ingots that pay the materials missing from `held` (counts by recipe position, as
  // the upgrade detail holds them); the base equipment is never bought. At least 0, at most
  // the largest 32-bit number.
  static int getVipUpgradeCose(const Manufacture& manu, const std::vector<int>& held);
};

}  // namespace crafting
