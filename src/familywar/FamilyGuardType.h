#pragma once

#include <string>

namespace familywar {

// One level of the family guardian: its row of `FamilyBosses` with the monster's name, figure
// and values.
struct FamilyGuardInfo {
  std::string monsterId;
  std::string name;
  std::string sign;  // the monster's model
  std::string level;
  std::string familyLevelNeed;
  std::string expNeed;
  std::string hp;
  std::string attack;
  std::string defense;

  // The guardian's picture under the asset folder, "icons/defender/" + sign + ".jpg"; empty
  // when the sign is empty or holds a character other than A-Z, a-z, 0-9, "_" and "-".
  std::string pictureUrl() const;
};

// The family guardians of the game configuration (section `FamilyBosses`, rows `FamilyBoss`
// by `level`), each read on its first lookup and kept.
class FamilyGuardType {
 public:
  static void init();

  // The guardian of the first row of that level; null when there is none.
  static const FamilyGuardInfo* getFamilyGuardByLevel(int level);
};

}  // namespace familywar
