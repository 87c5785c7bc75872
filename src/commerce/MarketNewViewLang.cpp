/*
 * Each getter fetches its text by number when called. Confirm and Info return patterns with their
 * placeholders still in them; MarketNewView fills these through Lang::sprintf.
 */
#include "commerce/MarketNewViewLang.h"

#include "core/utils/LangManager.h"

namespace commerce {

std::string MarketNewViewLang::Loading() { return core::LangManager::Text(1980); }
std::string MarketNewViewLang::Zero() { return core::LangManager::Text(1981); }
std::string MarketNewViewLang::Confirm() { return core::LangManager::Text(1982); }
std::string MarketNewViewLang::Info() { return core::LangManager::Text(1983); }
std::string MarketNewViewLang::BecomeVip() { return core::LangManager::Text(720); }
std::string MarketNewViewLang::ChongZhi() { return core::LangManager::Text(719); }

}  // namespace commerce
