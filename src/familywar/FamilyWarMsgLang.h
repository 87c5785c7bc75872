#pragma once

#include <string>

namespace familywar {

// Texts of the family war's battle HUD.
class FamilyWarMsgLang {
 public:
  // The countdowns; the time fills the placeholder.
  static std::string PREPARE_TIME(const std::string& time);
  static std::string WAR_TIME(const std::string& time);
  static std::string WAR_FINISH();
  // Written after a guardian's level number.
  static std::string BOSS_LEVEL();
  // A side's player count.
  static std::string WAR_MEMBER_NUM(int count);
};

}  // namespace familywar
