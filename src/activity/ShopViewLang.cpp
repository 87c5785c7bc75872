/*
 * Looks up the shop's two numbered texts in the language table on each call.
 */
#include "activity/ShopViewLang.h"

#include "core/utils/LangManager.h"

namespace activity {

std::string ShopViewLang::ActiveShopLoading() { return core::LangManager::Text(3470); }
std::string ShopViewLang::MonthActiveLess() { return core::LangManager::Text(722); }

}  // namespace activity
