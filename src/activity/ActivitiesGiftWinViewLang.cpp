/*
 * Looks the loading text up anew on each call.
 */
#include "activity/ActivitiesGiftWinViewLang.h"

#include "core/utils/LangManager.h"

namespace activity {

std::string ActivitiesGiftWinViewLang::Loading() { return core::LangManager::Text(1115); }

}  // namespace activity
