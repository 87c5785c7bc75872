/*
 * Maps each text of the bag to its number in the language table. Every call asks LangManager
 * again, so nothing is held here between calls.
 */
#include "items/PackViewLang.h"

#include "core/utils/LangManager.h"

namespace items {

std::string PackViewLang::OpendTip() { return core::LangManager::Text(3010); }
std::string PackViewLang::OpendMingHunTip() { return core::LangManager::Text(3011); }
// No values are passed in, so filling the $<1> and $<2> markers is left to the caller, as with
// OpenWareHouseNeedVip().
std::string PackViewLang::AskOpenBox() { return core::LangManager::Text(3012); }
std::string PackViewLang::IngotLack() { return core::LangManager::Text(39); }
std::string PackViewLang::OpenWareHouse() { return core::LangManager::Text(3014); }
std::string PackViewLang::OpenWareHouseNeedVip() { return core::LangManager::Text(3016); }
std::string PackViewLang::SellError() { return core::LangManager::Text(1857); }
std::string PackViewLang::AskDelete() { return core::LangManager::Text(3027); }
std::string PackViewLang::Yes() { return core::LangManager::Text(17); }
std::string PackViewLang::No() { return core::LangManager::Text(18); }
std::string PackViewLang::LaodingPageTip() { return core::LangManager::Text(3036); }

}  // namespace items
