/*
 * Fetches the ranking window's texts by number from LangManager at the time of each call; nothing
 * is cached here, so callers get a fresh string every time.
 */
#include "commerce/RankViewLang.h"

#include "core/utils/LangManager.h"

namespace commerce {

using core::LangManager;

std::string RankViewLang::viewLoadAssets() { return LangManager::Text(3300); }
std::string RankViewLang::selfrank() { return LangManager::Text(3301); }
std::string RankViewLang::familyrank() { return LangManager::Text(3302); }
std::string RankViewLang::buildvalue() { return LangManager::Text(3303); }
std::string RankViewLang::exp() { return LangManager::Text(3304); }
// The wealth label and the four menu entries have numbers outside the 3300 to 3308 run used by the
// window's other texts, so the numbers cannot be treated as one block.
std::string RankViewLang::money() { return LangManager::Text(1); }
std::string RankViewLang::norank() { return LangManager::Text(3305); }
std::string RankViewLang::noFamilyrank() { return LangManager::Text(3306); }
std::string RankViewLang::lookup() { return LangManager::Text(1191); }
std::string RankViewLang::AddFriend() { return LangManager::Text(1739); }
std::string RankViewLang::Mail() { return LangManager::Text(1741); }
std::string RankViewLang::Chat() { return LangManager::Text(1193); }
std::string RankViewLang::UpdateTime() { return LangManager::Text(3307); }
std::string RankViewLang::UpdateRealTime() { return LangManager::Text(3308); }

}  // namespace commerce
