#pragma once

#include <string>

namespace challenge {

// Texts of the sweep layouts; each "$<1>" is filled by the caller.
class SaoDangLang {
 public:
  // "$<1>" the action points the chosen rounds cost.
  static std::string SaoDangLun();
  // "$<1>" the round number, from 1.
  static std::string ItemTitle();
  // "$<1>" the round being fought, from 1.
  static std::string FightingCurr();
  // "$<1>" the rounds left.
  static std::string LeftLun();
};

}  // namespace challenge
