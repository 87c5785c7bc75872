#pragma once

#include <string>

namespace formation {

// Texts of the formation window, read from the language table at every call. Those that
// take "$<1>" are filled with one value.
class DeployLang {
 public:
  static std::string ClickHere();
  static std::string First();
  static std::string Second();
  static std::string NAME();     // "$<1>": a name
  static std::string LEVEL();    // "$<1>": a level
  static std::string ATTACK();   // "$<1>"
  static std::string DEFENSE();  // "$<1>"
  static std::string HP();       // "$<1>"
  static std::string POWER();    // "$<1>": a battle strength
  static std::string SKILL_NAME();      // "$<1>"
  static std::string SKILL_DESC();      // "$<1>"
  static std::string MatrixAddition();  // "$<1>": a bonus label, " +" and its value
  static std::string NOT_OPEN();
  static std::string ACTIVE_SUCCESS();
  static std::string TAKE_OFF_SUCCESS();
  static std::string ROLE_CAN_NOT_OFF();
  // "$<1>" takes the level that opens a slot.
  static std::string OPEN_LIMIT();
  static std::string GROW();
  static std::string TAKE_NUM();
};

}  // namespace formation
