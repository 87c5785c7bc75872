#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace crafting {

struct Manufacture;

// The forge's records, built anew by EquipController at every call; the caller owns them.

// One attribute of an equipment now and after the step (strengthen or upgrade).
struct AttrRow {
  std::string label;
  int valueCurr = 0;
  int valueNext = 0;
};

// A worn equipment as the forge lists it.
struct EquipEntry {
  std::string guid;
  int tableId = 0;
  std::string icon;
  int vectorType = 0;
  int vectorPos = 0;
  std::string name;
  std::uint32_t nameColor = 0;
  std::string level;  // the required player level, `levelUser`
  int star = 0;
};

struct StrengthenEntry : EquipEntry {
  double money = 0;  // coins from the current star to the next, at least 0
  std::vector<AttrRow> attrs;
};

// A worn equipment and one recipe that consumes it.
struct UpLevelEntry : EquipEntry {
  const Manufacture* manu = nullptr;  // a record of UpgradeType, kept for the run
};

// The equipment an upgrade makes.
struct NextEqu {
  int tableId = 0;
  std::string name;
  std::uint32_t nameColor = 0;
  std::string level;
  std::string icon;
  int star = 0;
};

// One upgrade with what is held. Every list stands at the recipe's positions: a -1 position
// holds 0 and no icon.
struct UpLevelDetail {
  std::vector<std::string> costItemId;
  std::vector<std::string> costItemNum;
  std::vector<int> hasItemNum;
  std::vector<std::string> costItemIcon;
  bool canUpLevel = true;
  NextEqu nextEqu;
  std::vector<AttrRow> attrs;
};

}  // namespace crafting
