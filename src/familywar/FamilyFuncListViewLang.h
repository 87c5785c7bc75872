#pragma once

#include <string>

namespace familywar {

// Texts of the family activity list.
class FamilyFuncListViewLang {
 public:
  static std::string War16();
  static std::string War8();
  static std::string War4();
  static std::string War2();
  static std::string War1();
  static std::string UnOpened();
  // One value: the family level that opens the activity.
  static std::string FactionOpen();
  static std::string LoadingNow();
  static std::string GoParticipate();
  static std::string TodayOver();
  static std::string GoDonate();
  static std::string GotoShop();
  static std::string NoOpen();
  static std::string WarNoSignUp();
  static std::string WarHadSignUp();
  static std::string HadSignUp();
  static std::string WarSignUping();
  static std::string SignUp();
  static std::string LookWar();
  static std::string WarWin();
  static std::string WarFail();
  // One value: the name of the round fought.
  static std::string WarStart();
  static std::string IntoWar();
};

}  // namespace familywar
