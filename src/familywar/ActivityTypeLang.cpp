/*
 * Supplies the catalogue's texts by numeric id, three in a row for each activity: title,
 * explanation, information. The activities follow the catalogue's order, starting from 1050, so
 * FamilyWar, at index 2, starts at 1050 + 2 * 3 = 1056 and ends at 1058. ActivityEntry stores
 * pointers to these functions, so each must keep taking no arguments and returning a std::string.
 */
#include "familywar/ActivityTypeLang.h"

#include "core/utils/LangManager.h"

namespace familywar {

std::string ActivityTypeLang::FamilyIncenseTile() { return core::LangManager::Text(1050); }
// Only the id is handed over, so the value this text expects has to be filled in by the caller.
std::string ActivityTypeLang::FamilyIncenseExplain() { return core::LangManager::Text(1051); }
std::string ActivityTypeLang::FamilyIncenseInfo() { return core::LangManager::Text(1052); }
std::string ActivityTypeLang::FamilyCliffordTile() { return core::LangManager::Text(1053); }
std::string ActivityTypeLang::FamilyCliffordExplain() { return core::LangManager::Text(1054); }
std::string ActivityTypeLang::FamilyCliffordInfo() { return core::LangManager::Text(1055); }
std::string ActivityTypeLang::FamilyWarTile() { return core::LangManager::Text(1056); }
std::string ActivityTypeLang::FamilyWarExplain() { return core::LangManager::Text(1057); }
std::string ActivityTypeLang::FamilyWarInfo() { return core::LangManager::Text(1058); }
std::string ActivityTypeLang::FamilyDonateTile() { return core::LangManager::Text(1059); }
std::string ActivityTypeLang::FamilyDonateExplain() { return core::LangManager::Text(1060); }
std::string ActivityTypeLang::FamilyDonateInfo() { return core::LangManager::Text(1061); }
std::string ActivityTypeLang::FamilyShopTile() { return core::LangManager::Text(1062); }
std::string ActivityTypeLang::FamilyShopExplain() { return core::LangManager::Text(1063); }
std::string ActivityTypeLang::FamilyShopInfo() { return core::LangManager::Text(1064); }

}  // namespace familywar
