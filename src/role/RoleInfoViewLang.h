#pragma once

#include <string>

namespace role {

// The growth-point texts; CONFIRM_REFRESH_POINT carries the wash option's caption ($<1>)
// and its price text ($<2>).
class RoleInfoViewLang {
 public:
  static std::string NOT_ENOUGH_POINT();
  static std::string CONFIRM_REFRESH_POINT();
};

}  // namespace role
