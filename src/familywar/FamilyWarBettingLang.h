#pragma once

#include <string>

namespace familywar {

// The bracket's and the bet dialog's texts: the round labels and the bet record's words that
// the client itself holds, and the language table's texts.
struct FamilyWarBettingLang {
  static constexpr const char* STEP16 = "16强赛";
  static constexpr const char* STEP8 = "8强赛";
  static constexpr const char* STEP4 = "4强赛";
  static constexpr const char* STEP2 = "半强赛";
  static constexpr const char* STEP1 = "决赛";
  static constexpr const char* NO_BETTING = "当前未下注";
  static constexpr const char* BETTING = "下注";
  static constexpr const char* WAIT_RESULT = ",等待结果中...";

  // State texts of a pair whose round is not shown yet, rounds 1 to 5.
  static std::string OPEN16();
  static std::string OPEN8();
  static std::string OPEN4();
  static std::string OPEN2();
  static std::string OPEN1();
  // A bye.
  static std::string DIRECT_SUCCESS();
  // The final: betting open, being fought, decided.
  static std::string CURRENT_OPEN();
  static std::string CURRENT_WAR();
  static std::string WAR_OVER();

  // The bet dialog: before the family level, the member count and the pots; the
  // ten-thousand word after a silver amount.
  static std::string FAMILY_LEVEL();
  static std::string FAMILY_MEMBER();
  static std::string FAMILY_PRICE();
  static std::string W();
  // Two values: the ingots of an ingot bet and the ingot word.
  static std::string ASK_GOLD();
};

}  // namespace familywar
