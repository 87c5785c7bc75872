#pragma once

#include <string>

namespace progress {

// The texts of the daily guide.
class MiJiLang {
 public:
  static std::string LoadAssets();       // 2010, while the movie loads
  static std::string LevelOpen();        // 2013, after the level number
  static std::string FamilyLevelOpen();  // 2014, "$<1>" the family level
  static std::string UnOpen();           // 2015
};

}  // namespace progress
