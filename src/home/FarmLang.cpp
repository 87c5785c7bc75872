/*
 * Fetches the farm texts by number from the language table, asking again on every call and keeping
 * no copy.
 */
#include "home/FarmLang.h"

#include "core/utils/LangManager.h"

namespace home {

using core::LangManager;

// The ids run from 1624 to 1637 in the order of these functions; the number alone ties a function
// to its text.
std::string FarmLang::FarmGood() { return LangManager::Text(1624); }
std::string FarmLang::FarmBad() { return LangManager::Text(1625); }
// Comes back with its price mark still in place, for the caller to fill.
std::string FarmLang::DescUnLock() { return LangManager::Text(1626); }
std::string FarmLang::MaturationTime() { return LangManager::Text(1627); }
std::string FarmLang::CurrentProduction() { return LangManager::Text(1628); }
std::string FarmLang::OnlyAccessResources() { return LangManager::Text(1629); }
std::string FarmLang::MATURE_Tip1() { return LangManager::Text(1630); }
std::string FarmLang::MATURE_Tip2() { return LangManager::Text(1631); }
std::string FarmLang::CanPlant() { return LangManager::Text(1632); }
std::string FarmLang::NotPlant() { return LangManager::Text(1633); }
std::string FarmLang::Farm() { return LangManager::Text(1634); }
std::string FarmLang::TLZ() { return LangManager::Text(1635); }
std::string FarmLang::CanSteal() { return LangManager::Text(1636); }
std::string FarmLang::CanNotSteal() { return LangManager::Text(1637); }

}  // namespace home
