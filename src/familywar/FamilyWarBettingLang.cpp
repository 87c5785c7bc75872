/*
 * Supplies the texts of the bracket and the bet dialog, nearly all from the language table, looked
 * up anew on each call. The numbers do not follow the order of the functions: the five round texts
 * run from 4192 to 4196, while the bye and the decided final use 4190 and 4052.
 */
#include "familywar/FamilyWarBettingLang.h"

#include "core/utils/LangManager.h"

namespace familywar {

std::string FamilyWarBettingLang::OPEN16() { return core::LangManager::Text(4192); }
std::string FamilyWarBettingLang::OPEN8() { return core::LangManager::Text(4193); }
std::string FamilyWarBettingLang::OPEN4() { return core::LangManager::Text(4194); }
std::string FamilyWarBettingLang::OPEN2() { return core::LangManager::Text(4195); }
std::string FamilyWarBettingLang::OPEN1() { return core::LangManager::Text(4196); }
std::string FamilyWarBettingLang::DIRECT_SUCCESS() { return core::LangManager::Text(4190); }
std::string FamilyWarBettingLang::CURRENT_OPEN() { return core::LangManager::Text(4197); }
std::string FamilyWarBettingLang::CURRENT_WAR() { return core::LangManager::Text(4198); }
std::string FamilyWarBettingLang::WAR_OVER() { return core::LangManager::Text(4052); }
std::string FamilyWarBettingLang::FAMILY_LEVEL() { return core::LangManager::Text(4199); }
std::string FamilyWarBettingLang::FAMILY_MEMBER() { return core::LangManager::Text(4200); }
std::string FamilyWarBettingLang::FAMILY_PRICE() { return core::LangManager::Text(4201); }
std::string FamilyWarBettingLang::W() { return core::LangManager::Text(4202); }
// Held here rather than in the table. The placeholders $<1> and $<2> are returned unfilled, so the
// caller must put in both values.
std::string FamilyWarBettingLang::ASK_GOLD() { return "确定花费$<1>$<2>下注吗？"; }

}  // namespace familywar
