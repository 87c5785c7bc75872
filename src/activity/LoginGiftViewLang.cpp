/*
 * Looks up the window's one numbered text on each call.
 */
#include "activity/LoginGiftViewLang.h"

#include "core/utils/LangManager.h"

namespace activity {

std::string LoginGiftViewLang::infoStr() { return core::LangManager::Text(4510); }

}  // namespace activity
