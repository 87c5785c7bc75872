#pragma once

namespace familywar {

// The bracket's texts that the client itself holds: the round labels and the bet record's
// words.
struct FamilyWarBettingLang {
  static constexpr const char* STEP16 = "16强赛";
  static constexpr const char* STEP8 = "8强赛";
  static constexpr const char* STEP4 = "4强赛";
  static constexpr const char* STEP2 = "半强赛";
  static constexpr const char* STEP1 = "决赛";
  static constexpr const char* NO_BETTING = "当前未下注";
  static constexpr const char* BETTING = "下注";
  static constexpr const char* WAIT_RESULT = ",等待结果中...";
};

}  // namespace familywar
