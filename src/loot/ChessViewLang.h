/*
 * Declares static text getters that hold no state, so callers need no instance and each call
 * returns its own string.
 */
#pragma once

#include <string>

namespace loot {

// Texts of the dice board.
class ChessViewLang {
 public:
  static std::string LoadAssets();
  static std::string LoadInfo();
  static std::string LoadingData();
  static std::string LoadingImg();
  static std::string PackFullConfig();
  static std::string Advance();
  static std::string Back();
  static std::string Step();
  static std::string Get();
  static std::string FightFallAlert();
  // The numbered award names belong to this board's numbering and cannot be swapped with
  // DragonViewLang's.
  static std::string Award0();
  static std::string Award1();
  static std::string Award2();
  static std::string Award3();
  static std::string Award4();
  static std::string Award5();
  static std::string Award6();
  static std::string Award7();
};

}  // namespace loot
