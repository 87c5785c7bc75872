/*
 * Fetches each tooltip text by its number from the language manager on every call and keeps no
 * copy here. Placeholders such as "$<1>" are left in the text, and the caller fills them with
 * Lang::sprintf.
 */
#include "items/ItemInfoLang.h"

#include "core/utils/LangManager.h"

namespace items {

using core::LangManager;

std::string ItemInfoLang::MingPaiExp() { return LangManager::Text(1840); }
std::string ItemInfoLang::EquipReq() { return LangManager::Text(1841); }
std::string ItemInfoLang::EquipJob() { return LangManager::Text(1842); }
std::string ItemInfoLang::EquipRoleLV() { return LangManager::Text(1843); }
// Uses the same entry as EquipRoleLV, so changing text 1843 alters the role level line of
// equipment and glyphs as well as the player level line of other items.
std::string ItemInfoLang::ItemRoleLv() { return LangManager::Text(1843); }
std::string ItemInfoLang::LearnNeed() { return LangManager::Text(1844); }
std::string ItemInfoLang::ItemPetLv() { return LangManager::Text(1845); }
std::string ItemInfoLang::HasLearn() { return LangManager::Text(1846); }
std::string ItemInfoLang::BuyCondition() { return LangManager::Text(1847); }
std::string ItemInfoLang::LevelLimit() { return LangManager::Text(1849); }
std::string ItemInfoLang::FramLimit() { return LangManager::Text(1850); }
std::string ItemInfoLang::ItemQuest() { return LangManager::Text(1851); }
std::string ItemInfoLang::EquipType() { return LangManager::Text(38); }
std::string ItemInfoLang::ClickGet() { return LangManager::Text(1854); }
std::string ItemInfoLang::ClickUnGet() { return LangManager::Text(1855); }
std::string ItemInfoLang::NoSellItem() { return LangManager::Text(1857); }
std::string ItemInfoLang::ClickEquip() { return LangManager::Text(1858); }

}  // namespace items
