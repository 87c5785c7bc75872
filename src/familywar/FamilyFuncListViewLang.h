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
};

}  // namespace familywar
