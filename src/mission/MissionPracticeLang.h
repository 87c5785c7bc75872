#pragma once

#include <string>

namespace mission {

// The currency words of the mission practice texts.
class MissionPracticeLang {
 public:
  // "银币"
  static std::string Coin();
  // "元宝"
  static std::string Ingot();
};

}  // namespace mission
