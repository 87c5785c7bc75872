#pragma once

#include <string>

namespace formation {

// Texts of the pet duel, read from the language table at every call.
class DanTiaoLang {
 public:
  static std::string CURRENT_ROUND();
  static std::string BUY_CHALLENGE_TIMES();
  static std::string BUY_CHALLENGE_TIMES_OVER();
  static std::string OPEN_CONFIG_UI();
  static std::string VIEW_FULL_REPORT();
  static std::string START_CHALLENGE_MONSTER();
  static std::string LEVEL_IS_30();
  static std::string CONTI_SEVEN_LOGIN();
  static std::string OWN_FIVE_DIFFERENT_PETS();
  static std::string FRAM_LEVEL_IS_4();
  static std::string ACTIVE_IS_100();
  static std::string GET_PURPLE_PET();
  static std::string FINISH_ALL_NEWBIE_AIMS();
  static std::string TAKE_OFF_ALL_SKILL();
  static std::string CHALLENGE_TIMES_NOT_ENOUGH();
};

}  // namespace formation
