/*
 * Looks up the attack styles' texts by number in the language table on each call; AwardNum0 is a
 * pattern that takes the drop count.
 */
#include "loot/dragon/DragonAttackInfoLang.h"

#include "core/utils/LangManager.h"

namespace loot {

std::string DragonAttackInfoLang::Gold() { return core::LangManager::Text(2); }
std::string DragonAttackInfoLang::GoldLack() { return core::LangManager::Text(39); }
std::string DragonAttackInfoLang::Lack() { return core::LangManager::Text(1380); }
std::string DragonAttackInfoLang::Cost() { return core::LangManager::Text(1381); }
std::string DragonAttackInfoLang::AwardNum0() { return core::LangManager::Text(1382); }

}  // namespace loot
