/*
 * Declares the static accessors through which the arena view fetches its texts. They need no
 * object and hold no state; the ids stand in the source file, so a text can be pointed at another
 * table entry without touching the callers.
 */
#pragma once

#include <string>

namespace challenge::arena {

// The arena's texts, by their ids in the language table.
class SuperSportLang {
 public:
  static std::string LoadAssets();
  static std::string NotEnoughChallengeTimes();
  static std::string NotEnoughIngot();
  // The view picks between this and FullBuyTimes() by whether vipLevel is above 0.
  static std::string Vip_FullBuyTimes();
  static std::string FullBuyTimes();
  static std::string Sure();
  static std::string Cancel();
  static std::string Ingot();
  // This and ClearCdTimer() return patterns that still need the price through Lang::sprintf before
  // they are shown.
  static std::string AddChallenge();
  static std::string ClearCdTimer();
  static std::string ClearCd();
  static std::string Level();
  static std::string Coin();
  static std::string Fame();
  static std::string RankAward();
  static std::string SucChallengeReward();
  static std::string FailChallengeReward();
  static std::string GetAwardTime();
  static std::string AttackPlayer();
  static std::string PlayerAttack();
  static std::string Win();
  static std::string Lost();
  static std::string UpRank();
  static std::string DownRank();
  static std::string UnChanged();
  static std::string AUTO_REWARD();
  static std::string InStageTipTitle();
  static std::string StartAward();
  static std::string EndAward();
  static std::string InvalidRanking();
  static std::string HaveCdTime();
  static std::string ButtleCd();
  static std::string NotInChallengeTime();
  static std::string CantAddChallenge();
  static std::string RemainBuyTimes();
  static std::string Rank();
  static std::string RankAwardInfo();
  static std::string CdTime();
  static std::string NewSport();
  static std::string You();
  static std::string See();
  static std::string Copy();
};

}  // namespace challenge::arena
