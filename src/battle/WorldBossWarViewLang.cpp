/*
 * Ties each world-boss text to a fixed id of the language table, 4000 to 4006. Fame comes before
 * Coin, but CoinFull before FameFull, so one pair's order does not give the other's.
 */
#include "battle/WorldBossWarViewLang.h"

#include "core/utils/LangManager.h"

namespace battle {

using core::LangManager;

std::string WorldBossWarViewLang::LoadInfo() { return LangManager::Text(4000); }
std::string WorldBossWarViewLang::Hurt() { return LangManager::Text(4001); }
std::string WorldBossWarViewLang::Fame() { return LangManager::Text(4002); }
std::string WorldBossWarViewLang::Coin() { return LangManager::Text(4003); }
std::string WorldBossWarViewLang::CoinFull() { return LangManager::Text(4004); }
std::string WorldBossWarViewLang::FameFull() { return LangManager::Text(4005); }
std::string WorldBossWarViewLang::FameCoinFull() { return LangManager::Text(4006); }

}  // namespace battle
