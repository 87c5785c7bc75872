/*
 * Gives each arena text a named accessor that looks its id up in the language table at every call
 * and returns the string by value. Nothing is cached here, so a caller gets what the table yields
 * at that moment. Some accessors share an id, and a change to such an entry shows in each of them.
 */
#include "challenge/arena/SuperSportLang.h"

#include "core/utils/LangManager.h"

namespace challenge::arena {

using core::LangManager;

// Handed to loadAssets() by the view as the text for loading the window's assets.
std::string SuperSportLang::LoadAssets() { return LangManager::Text(3520); }
std::string SuperSportLang::NotEnoughChallengeTimes() { return LangManager::Text(2480); }
// Shown as a tip when the player agrees to clear the timer but the ingots do not cover the price.
std::string SuperSportLang::NotEnoughIngot() { return LangManager::Text(715); }
std::string SuperSportLang::Vip_FullBuyTimes() { return LangManager::Text(1313); }
std::string SuperSportLang::FullBuyTimes() { return LangManager::Text(3527); }
// Button caption of the price questions; the question on used up purchases takes its captions from
// AlertViewLang instead.
std::string SuperSportLang::Sure() { return LangManager::Text(17); }
std::string SuperSportLang::Cancel() { return LangManager::Text(18); }
// The view's priceText() sets this straight after the number and adds no space between them.
std::string SuperSportLang::Ingot() { return LangManager::Text(2); }
std::string SuperSportLang::AddChallenge() { return LangManager::Text(1301); }
// Asked in two places with the price filled in: for clearing alone and for clearing before a
// challenge.
std::string SuperSportLang::ClearCdTimer() { return LangManager::Text(901); }
std::string SuperSportLang::ClearCd() { return LangManager::Text(900); }
std::string SuperSportLang::Level() { return LangManager::Text(12); }
std::string SuperSportLang::Coin() { return LangManager::Text(1); }
std::string SuperSportLang::Fame() { return LangManager::Text(11); }
std::string SuperSportLang::RankAward() { return LangManager::Text(3530); }
std::string SuperSportLang::SucChallengeReward() { return LangManager::Text(3532); }
std::string SuperSportLang::FailChallengeReward() { return LangManager::Text(3533); }
std::string SuperSportLang::GetAwardTime() { return LangManager::Text(3534); }
std::string SuperSportLang::AttackPlayer() { return LangManager::Text(3537); }
std::string SuperSportLang::PlayerAttack() { return LangManager::Text(3538); }
std::string SuperSportLang::Win() { return LangManager::Text(3539); }
std::string SuperSportLang::Lost() { return LangManager::Text(3540); }
std::string SuperSportLang::UpRank() { return LangManager::Text(3541); }
std::string SuperSportLang::DownRank() { return LangManager::Text(3542); }
std::string SuperSportLang::UnChanged() { return LangManager::Text(3543); }
std::string SuperSportLang::AUTO_REWARD() { return LangManager::Text(3528); }
std::string SuperSportLang::InStageTipTitle() { return LangManager::Text(3521); }
std::string SuperSportLang::StartAward() { return LangManager::Text(3522); }
std::string SuperSportLang::EndAward() { return LangManager::Text(3523); }
std::string SuperSportLang::InvalidRanking() { return LangManager::Text(3524); }
std::string SuperSportLang::HaveCdTime() { return LangManager::Text(3525); }
// Same id as HaveCdTime(), so the two cannot differ in wording.
std::string SuperSportLang::ButtleCd() { return LangManager::Text(3525); }
std::string SuperSportLang::NotInChallengeTime() { return LangManager::Text(3526); }
std::string SuperSportLang::CantAddChallenge() { return LangManager::Text(1301); }
// Shares its id with NotEnoughChallengeTimes(), which the view shows as a tip when no challenge is
// left; rewording the entry changes both.
std::string SuperSportLang::RemainBuyTimes() { return LangManager::Text(2480); }
std::string SuperSportLang::Rank() { return LangManager::Text(3529); }
std::string SuperSportLang::RankAwardInfo() { return LangManager::Text(3531); }
std::string SuperSportLang::CdTime() { return LangManager::Text(3535); }
std::string SuperSportLang::NewSport() { return LangManager::Text(3536); }
std::string SuperSportLang::You() { return LangManager::Text(2262); }
std::string SuperSportLang::See() { return LangManager::Text(3544); }
std::string SuperSportLang::Copy() { return LangManager::Text(3545); }

}  // namespace challenge::arena
