/*
 * Looks up the cave texts by number in the language table on each call. Some entries are whole
 * phrases, while others are patterns that DragonCaveInfo fills through sprintf, so a changed text
 * must keep its placeholders.
 */
#include "loot/dragon/DragonCaveInfoLang.h"

#include "core/utils/LangManager.h"

namespace loot {

// Pattern filled with the cave's level.
std::string DragonCaveInfoLang::CaveName() { return core::LangManager::Text(1400); }
std::string DragonCaveInfoLang::NeedLevel() { return core::LangManager::Text(703); }
std::string DragonCaveInfoLang::OpenCost() { return core::LangManager::Text(1401); }
std::string DragonCaveInfoLang::Drop() { return core::LangManager::Text(40); }
std::string DragonCaveInfoLang::ClipToOpen() { return core::LangManager::Text(1402); }
std::string DragonCaveInfoLang::ClipToEnter() { return core::LangManager::Text(1403); }
std::string DragonCaveInfoLang::LevelNoEnough() { return core::LangManager::Text(700); }
// Follows the currency name in the refusal, and shares its number with
// DragonAttackInfoLang::Lack(), so editing that text changes both messages.
std::string DragonCaveInfoLang::NoEnough() { return core::LangManager::Text(1380); }
// Pattern filled with price, currency name and cave name.
std::string DragonCaveInfoLang::OpenConfirm() { return core::LangManager::Text(1404); }
std::string DragonCaveInfoLang::Money() { return core::LangManager::Text(1); }
std::string DragonCaveInfoLang::Gold() { return core::LangManager::Text(2); }
std::string DragonCaveInfoLang::UnKown() { return core::LangManager::Text(704); }
// This pattern and the next take the cave's opening level; the king's name is used without
// arguments.
std::string DragonCaveInfoLang::DragonNameSmall() { return core::LangManager::Text(1405); }
std::string DragonCaveInfoLang::DragonNameBig() { return core::LangManager::Text(1406); }
std::string DragonCaveInfoLang::DragonNameKing() { return core::LangManager::Text(1018); }
std::string DragonCaveInfoLang::OtherAward() { return core::LangManager::Text(1410); }

}  // namespace loot
