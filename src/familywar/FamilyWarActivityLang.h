#pragma once

#include <string>

namespace familywar {

// Texts of the family war tip.
class FamilyWarActivityLang {
 public:
  static std::string SIGN();
  static std::string BETTING();
  static std::string WAR();
  static std::string LOAD_INFO();
  static std::string WAR_SIGN();
  static std::string WAR_CD_TIME();
  static std::string VIEW_WAR_BETTING();
  static std::string WAR_START();
};

}  // namespace familywar
