#include "activity/ShopViewLang.h"

#include "core/utils/LangManager.h"

namespace activity {

std::string ShopViewLang::ActiveShopLoading() { return core::LangManager::Text(3470); }

}  // namespace activity
