#pragma once

#include <string>

namespace formation {

// Texts of the skill tip, read from the language table at every call.
class SkillLang {
 public:
  static std::string CURRENT_LEVEL();
  static std::string NEXT_LEVEL();
  static std::string LEVEL_UP_NEED();
  static std::string NOT_LEARNED();
  static std::string LEARN_NEED();
  static std::string BUY_FROM_NPC_SHOP();
  // "$<1>" takes a rate text.
  static std::string ACTIVE_RATE();
};

}  // namespace formation
