#pragma once

#include <string>
#include <vector>

namespace battle {

// The per-effect rules the playback consults. No effect is registered with a rule of its
// own, so every query gives its default: each effect sits at its unit's effect position, is
// released when it starts and is never mirrored by these rules.
class RoleAction {
 public:
  static constexpr const char* LEFT = "left";
  static constexpr const char* RIGHT = "right";

  RoleAction() = delete;

  static std::vector<std::string> stuntList() { return {}; }
  static bool isStunt(const std::string&) { return false; }
  static bool isBMD(const std::string&) { return false; }
  static bool isMC(const std::string&) { return false; }
  // The error text of a sign that is not registered: every sign; "" would mean registered.
  static std::string isExists(const std::string& sign) { return sign + "不存在！"; }
  // The facing the effect is drawn in; "" for none.
  static std::string face(const std::string&) { return ""; }
  static std::string addonEffect(const std::string&) { return ""; }
  static std::string sameStunt(const std::string& sign) { return sign; }
  static bool isOwn(const std::string&) { return false; }
  static bool isRegPoint(const std::string&) { return false; }
  static bool isMiddleTrigger(const std::string&) { return false; }
  static bool affectSelf(const std::string&) { return false; }
};

}  // namespace battle
