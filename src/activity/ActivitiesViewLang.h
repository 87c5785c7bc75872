/*
 * Offers the strip's texts in two forms: constants fixed at compile time, and static functions
 * that build a string at each call. No object is needed for either.
 */
#pragma once

#include <string>

namespace activity {

// Texts of the activity strip: hover texts, claim titles and the countdown's end text.
class ActivitiesViewLang {
 public:
  // These three are literals in the code, so a change to LangManager's texts doesn't reach them;
  // the functions below go through it.
  static constexpr const char* FinBack = "经验声望找回";
  static constexpr const char* VipGift = "VIP礼包";
  static constexpr const char* PetFly = "宠物飞升";
  static std::string PK();
  static std::string TakeBibleActivity();
  static std::string BossWar();
  static std::string CalendarTop();
  static std::string DanTiao();
  static std::string Tower();
  static std::string ZhaoCai();
  static std::string DuoBao();
  static std::string ExpPool();
  static std::string AutoBack();
  static std::string wait();
  static std::string NewHand();
  static std::string DAILY_SALARY();
  static std::string RankingGift();
  static std::string ChessGiftTitle();
  static std::string ClickGet();
  static std::string HeroMission();
  static std::string Dragon();
  static std::string DragonKing();
  static std::string MiJi();
  static std::string MengYan();
  static std::string Chess();
  static std::string ChessGif();
  static std::string FamilyWar();
};

}  // namespace activity
