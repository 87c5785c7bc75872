/*
 * Fetches its text from the language manager at each call.
 */
#include "activity/CalendarViewLang.h"

#include "core/utils/LangManager.h"

namespace activity {

std::string CalendarViewLang::LoadAssets() { return core::LangManager::Text(1110); }

}  // namespace activity
