#pragma once

#include <string>

namespace familywar {

// Texts of the family war scene.
class FamilyWarMapViewLang {
 public:
  // The question of the leave confirmation.
  static std::string LEAVE_WAR_CONFIRM();
  // The scene's in-scene tip title.
  static std::string inFactionWar();
  static std::string LoadingTip();
  // The entry was refused.
  static std::string IntoFails();
  static std::string AddFactionWarMap();
  static std::string Inoperable();
  static std::string NumCount();
  static std::string SignUp();
  static std::string UnSignUp();
  static std::string War1();
  static std::string War2();
  static std::string War4();
  static std::string War8();
};

}  // namespace familywar
