#pragma once

#include <cstdint>
#include <string>

namespace crafting {

// One pet of the recruit windows' list, made afresh from its offer with the player's values of
// the moment.
struct PetRecruitEntry {
  // The player's reputation reaches `fame`.
  bool open = false;
  bool hadRecruit = false;
  std::string name;
  std::uint32_t nameColor = 0xFFFFFF;
  std::string icon;
  // The price text, and the currency's name.
  std::string cost;
  std::string costName;
  std::int64_t fame = 0;
  int pos = 0;
  int tableId = 0;
  std::int64_t takeLevel = 0;
  int attackEffect = 0;
  int defenseEffect = 0;
  int hpEffect = 0;
  // The hover text.
  std::string tipStr;
};

}  // namespace crafting
