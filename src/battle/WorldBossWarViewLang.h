#pragma once

#include <string>

namespace battle {

// Texts of the world-boss battle, read from the language table at every call.
class WorldBossWarViewLang {
 public:
  static std::string LoadInfo();
  static std::string Hurt();
  static std::string Fame();
  static std::string Coin();
  static std::string CoinFull();
  static std::string FameFull();
  static std::string FameCoinFull();
};

}  // namespace battle
