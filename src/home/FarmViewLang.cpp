/*
 * Fetches the farm window's texts from `LangManager`, one fixed text id per function. The lookup
 * runs again on every call and the string is returned by value, so nothing is cached here. A
 * "$<1>" placeholder is not filled in at this point; the text goes out as `LangManager` returns
 * it. The ids are not in one unbroken run, so none can be worked out from its neighbour.
 */
#include "home/FarmViewLang.h"

#include "core/utils/LangManager.h"

namespace home {

using core::LangManager;

std::string FarmViewLang::LoadingNow() { return LangManager::Text(1651); }
std::string FarmViewLang::UnLockConfirm() { return LangManager::Text(1626); }
std::string FarmViewLang::GoldLack() { return LangManager::Text(39); }
std::string FarmViewLang::AutoBack() { return LangManager::Text(1009); }
std::string FarmViewLang::Yes() { return LangManager::Text(17); }
std::string FarmViewLang::No() { return LangManager::Text(18); }
std::string FarmViewLang::LingZhu() { return LangManager::Text(1661); }
std::string FarmViewLang::CanNoWater() { return LangManager::Text(1670); }
std::string FarmViewLang::GainTip() { return LangManager::Text(1671); }
std::string FarmViewLang::WaterTip() { return LangManager::Text(1672); }
std::string FarmViewLang::Products() { return LangManager::Text(1664); }
std::string FarmViewLang::Cycle() { return LangManager::Text(1665); }
std::string FarmViewLang::BasisProduction() { return LangManager::Text(1666); }
std::string FarmViewLang::TechAddition() { return LangManager::Text(1668); }
std::string FarmViewLang::Production() { return LangManager::Text(1669); }

}  // namespace home
