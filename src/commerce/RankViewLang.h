#pragma once

#include <string>

namespace commerce {

// Texts of the ranking window.
class RankViewLang {
 public:
  // The loading text while the window's movie loads.
  static std::string viewLoadAssets();
  // The own-standing panel's label in the player lists and in the family list.
  static std::string selfrank();
  static std::string familyrank();
  // The own value's label in the family list.
  static std::string buildvalue();
  // The own value's label and the value column's title in the level and wealth lists.
  static std::string exp();
  static std::string money();
  // The tips of an own-standing tap when the player, or the own family, is not listed.
  static std::string norank();
  static std::string noFamilyrank();
  // The row menu's entries.
  static std::string lookup();
  static std::string AddFriend();
  static std::string Mail();
  static std::string Chat();
  // The update line: its prefix, and the family list's update text.
  static std::string UpdateTime();
  static std::string UpdateRealTime();
  static constexpr const char* NOT_RANKED = "未上榜";
  static constexpr const char* NONE = "无";
};

}  // namespace commerce
