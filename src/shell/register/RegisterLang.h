#pragma once

#include <string>

namespace shell {

// The texts of character creation from the language table.
class RegisterLang {
 public:
  static std::string CREATEROLE_ILLEGAL_NAME();
  static std::string CREATEROLE_SAME_NAME();
  static std::string CREATEROLE_TOPLIMIT();
  // Also shown when no answer came or the request could not go out.
  static std::string CREATEROLE_UNKNOWN_ERROR();
};

}  // namespace shell
