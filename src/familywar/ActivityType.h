#pragma once

#include <string>
#include <vector>

namespace familywar {

// One family activity of the fixed catalogue.
struct ActivityEntry {
  const char* sign;  // the key rows are matched by, and the picture's name
  std::string (*textTile)();
  std::string (*explain)();
  std::string (*info)();
  int openLevel;  // the family level that opens it
};

// The family activities the activity list shows, in its row order.
class ActivityType {
 public:
  static constexpr const char* FamilyIncense = "FamilyIncense";
  static constexpr const char* FamilyClifford = "FamilyClifford";
  static constexpr const char* FamilyWar = "FamilyWar";
  static constexpr const char* FamilyDonate = "FamilyDonate";
  static constexpr const char* FamilyShop = "FamilyShop";

  static const std::vector<ActivityEntry>& factionWindowList();
  // The entry of a key; null for a key the catalogue lacks.
  static const ActivityEntry* getObj(const std::string& sign);
  // The entry's texts and level; "" and 0 for a key the catalogue lacks.
  static std::string getTextTileToSign(const std::string& sign);
  static std::string getExplainToSign(const std::string& sign);
  static std::string getInfoToSign(const std::string& sign);
  static int getOpenLevelToSign(const std::string& sign);
  // The own family's level, or -1 without a family or while its record is not loaded.
  static int FactionLevel();
};

}  // namespace familywar
