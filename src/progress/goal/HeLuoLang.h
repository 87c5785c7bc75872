#pragma once

#include <string>

namespace progress {

// The texts of the goal window.
class HeLuoLang {
 public:
  static std::string LoadAssets();  // 1800
  // The claim button's labels: a goal to claim, a goal claimed.
  static std::string GetAward() { return "领取奖励"; }
  static std::string Got() { return "已领取"; }
};

}  // namespace progress
