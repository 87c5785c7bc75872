#pragma once

#include <string>

namespace role {

// The character panel's texts; FreeConfirm carries the pet's name ($<1>).
class RoleDetailInfoLang {
 public:
  static std::string HELP();
  static std::string FreeConfirm();
};

}  // namespace role
