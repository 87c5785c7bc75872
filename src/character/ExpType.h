#pragma once

#include <cstdint>
#include <map>

namespace character {

// The per-level tables of the game configuration: the player's (`humanExps`) and the pets'
// (`petExps`), by level. Attributes that are absent or no number read as 0.
class ExpType {
 public:
  // A `humanExp` row.
  struct UserConfig {
    int level = 0;
    std::uint32_t exp = 0;
    int money = 0;
    int fram = 0;  // the row's prestige
    int hp = 0;
    int zhaocaiMoney = 0;  // the row's zhaocai
    int sitExp = 0;
    int petBattleNum = 0;
  };

  // Builds the three tables; a missing section leaves its tables empty.
  static void init();

  // Experience a player needs at each level.
  static const std::map<int, std::uint32_t>& USER_EXP();
  static const std::map<int, UserConfig>& USER_CONFIG();
  // Experience a pet needs at each level.
  static const std::map<int, std::uint32_t>& PET_EXP();
};

}  // namespace character
