#pragma once

#include <string>

namespace battle {

// Texts of the feature battle launchers and the challenge windows, read from the language
// table at every call.
class SuperWarViewLang {
 public:
  // The player has challenged itself.
  static std::string CanNotChallengeSelf();
  static std::string LoadAssets();
  static std::string InStageTipTitle();
  static std::string StartAward();
  static std::string EndAward();
  static std::string InvalidRanking();
  static std::string NotEnoughChallengeTimes();
  static std::string HaveCdTime();
  static std::string NotInChallengeTime();
  static std::string NotEnoughIngot();
  static std::string FullBuyTimes();
  static std::string Sure();
  static std::string Cancel();
  static std::string Ingot();
  static std::string AddChallenge();
  static std::string CantAddChallenge();
  static std::string ClearCdTimer();
  static std::string RemainBuyTimes();
  static std::string ButtleCd();
};

}  // namespace battle
