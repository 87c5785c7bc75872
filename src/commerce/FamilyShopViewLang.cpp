/*
 * Looks the text up by its number in the language manager at each call.
 */
#include "commerce/FamilyShopViewLang.h"

#include "core/utils/LangManager.h"

namespace commerce {

std::string FamilyShopViewLang::HELP() { return core::LangManager::Text(1610); }

}  // namespace commerce
