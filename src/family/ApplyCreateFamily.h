#pragma once

#include <string>
#include <string_view>

namespace family {

// The client's checks before a family is founded, and the rule for a family name.
class ApplyCreateFamily {
 public:
  static constexpr int CHECK_PASSED = -1;
  static constexpr int HAS_JOINED = 0;
  static constexpr int LEVEL_LOW = 1;
  static constexpr int GOLD_LOW = 2;
  // Characters of a family name, counted in 16-bit units; also the input limit of the rename
  // and group-number dialogs.
  static constexpr int NAME_MAX_LENGTH = 6;
  // The refusal of a name that holds a word of the banned-word list.
  static const char* const ILLEGAL_NAME;

  ApplyCreateFamily() = delete;

  // The first failing state of the own player: in a family, below the creation level, fewer
  // ingots than the price; CHECK_PASSED when none fails.
  static int checkCreateCondition();
  // The refusal's text; "" for CHECK_PASSED.
  static std::string getCreateConditionFailedDes(int code);
  static bool isNameLengthVaild(const std::string& name);
  // A number of the family configuration's row 0 (level, costgold, renamecost ...); 0 when
  // missing.
  static int configNumber(const char* name);
  // True when the name holds a banned word.
  static bool hasIllegalWord(std::string_view name);
};

}  // namespace family
