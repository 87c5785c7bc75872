/*
 * Fetches each text from LangManager by a fixed number at every call and keeps nothing, so the
 * numbers must match the entries of the language table.
 */
#include "crafting/EquipLang.h"

#include "core/utils/LangManager.h"

namespace crafting {

std::string EquipLang::Strengthen() { return core::LangManager::Text(709); }
std::string EquipLang::Cooling() { return core::LangManager::Text(710); }
std::string EquipLang::UpLevel() { return core::LangManager::Text(712); }
std::string EquipLang::Star() { return core::LangManager::Text(711); }
std::string EquipLang::DropStarTip() { return core::LangManager::Text(1490); }
std::string EquipLang::StrengthenInfo() { return core::LangManager::Text(1491); }

}  // namespace crafting
