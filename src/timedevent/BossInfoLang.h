#pragma once

#include <string>

namespace timedevent {

// Texts of the boss's damage ranking.
class BossInfoLang {
 public:
  // The own line without damage.
  static std::string BossUnHurt();
  // A ranking row and the own line: damage, share, reward fill their placeholders.
  static std::string BossHurt1(const std::string& hurt, const std::string& rate,
                               const std::string& money);
  static std::string BossHurt2(const std::string& hurt, const std::string& rate,
                               const std::string& money);
};

}  // namespace timedevent
