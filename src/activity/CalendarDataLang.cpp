/*
 * Fetches its text from the language manager at each call.
 */
#include "activity/CalendarDataLang.h"

#include "core/utils/LangManager.h"

namespace activity {

std::string CalendarDataLang::VIPLOGIN() { return core::LangManager::Text(1153); }

}  // namespace activity
