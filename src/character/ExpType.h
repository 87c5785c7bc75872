#pragma once

#include <map>
#include <string>

namespace character {

// The experience tables of the game configuration: the player's levels (`humanExps`) and
// the pets' (`petExps`), by level.
class ExpType {
 public:
  struct HumanExp {
    int level = 0;
    std::string exp;
    std::string money;
    std::string fram;  // the row's prestige
    std::string hp;
    std::string zhaocaiMoney;
    std::string sitExp;
    std::string petBattleNum;
  };

  static void init();

  // Experience needed, by level.
  static inline std::map<int, std::string> humanExps;
  static inline std::map<int, HumanExp> humanRecords;
  // Experience a pet needs, by level.
  static inline std::map<int, std::string> petExps;
};

}  // namespace character
