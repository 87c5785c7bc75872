#pragma once

#include <string>

namespace battle {

// Texts of the battle launchers, read from the language table at every call.
class WarViewLang {
 public:
  // The report has not arrived in time.
  static std::string NetStatus();
  // Loading the own main role's sprites.
  static std::string MainRole();
  // An asset failed to load; the file's name follows.
  static std::string NotFindFile();
  // Loading the battle's assets.
  static std::string LOAD_ASSET();
  // The report could not be read.
  static std::string BadReport();
};

}  // namespace battle
