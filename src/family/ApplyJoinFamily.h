#pragma once

#include <string>

namespace family {

// The client's own checks before an application to a family.
class ApplyJoinFamily {
 public:
  static constexpr int JOIN_CHECK_PASSED = -1;
  static constexpr int JOIN_CHECK_HAS_FAMILY = 0;
  static constexpr int JOIN_CHECK_LEVEL_LOW = 1;

  // The player's own state: already in a family, then a level below `applylevel`.
  static int checkJoinCondition();
  // The tip of a failed check; empty for JOIN_CHECK_PASSED.
  static std::string getJoinConditionFailedDes(int code);
  // Every check of an application to that family in order, the family's own refusal first;
  // the tip of the first that fails, or empty when the application may go out.
  static std::string applyRefusal(const std::string& guid);
};

}  // namespace family
