/*
 * Declares the texts as static functions returning strings by value, so callers need no instance
 * and may keep the result.
 */
#pragma once

#include <string>

namespace challenge {

// Texts of both sweep windows' views.
class SaoDangViewLang {
 public:
  static std::string Loading();
  static std::string PackFull();
  static std::string PackSmall();
  static std::string Confirm();
  static std::string Cancel();
  static std::string NoTimes();
  static std::string NoAction();
  static std::string AutoBack();
  static std::string SaoDaoClose();
  static std::string PackNumLack();
};

}  // namespace challenge
