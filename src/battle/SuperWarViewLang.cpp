/*
 * Pairs each text of the challenge windows with a fixed id in the language table and holds no
 * state of its own. Several methods resolve to the same id, so one table entry can serve two
 * callers, and editing it changes both.
 */
#include "battle/SuperWarViewLang.h"

#include "core/utils/LangManager.h"

namespace battle {

using core::LangManager;

std::string SuperWarViewLang::CanNotChallengeSelf() { return LangManager::Text(3570); }
std::string SuperWarViewLang::LoadAssets() { return LangManager::Text(3520); }
std::string SuperWarViewLang::InStageTipTitle() { return LangManager::Text(3521); }
std::string SuperWarViewLang::StartAward() { return LangManager::Text(3522); }
std::string SuperWarViewLang::EndAward() { return LangManager::Text(3523); }
std::string SuperWarViewLang::InvalidRanking() { return LangManager::Text(3524); }
// The same entry, 2480, as RemainBuyTimes(), so its wording has to suit both uses.
std::string SuperWarViewLang::NotEnoughChallengeTimes() { return LangManager::Text(2480); }
std::string SuperWarViewLang::HaveCdTime() { return LangManager::Text(3525); }
std::string SuperWarViewLang::NotInChallengeTime() { return LangManager::Text(3526); }
std::string SuperWarViewLang::NotEnoughIngot() { return LangManager::Text(715); }
std::string SuperWarViewLang::FullBuyTimes() { return LangManager::Text(701); }
std::string SuperWarViewLang::Sure() { return LangManager::Text(17); }
std::string SuperWarViewLang::Cancel() { return LangManager::Text(18); }
std::string SuperWarViewLang::Ingot() { return LangManager::Text(2); }
std::string SuperWarViewLang::AddChallenge() { return LangManager::Text(1301); }
std::string SuperWarViewLang::CantAddChallenge() { return LangManager::Text(1301); }
std::string SuperWarViewLang::ClearCdTimer() { return LangManager::Text(901); }
std::string SuperWarViewLang::RemainBuyTimes() { return LangManager::Text(2480); }
// The same entry, 3525, as HaveCdTime(); a separate text for either needs another id here.
std::string SuperWarViewLang::ButtleCd() { return LangManager::Text(3525); }

}  // namespace battle
