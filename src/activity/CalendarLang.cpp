/*
 * Fetches the calendar's texts from the language manager by number at each call; nothing is kept
 * here.
 */
#include "activity/CalendarLang.h"

#include "core/utils/LangManager.h"

namespace activity {

std::string CalendarLang::DonedItem() { return core::LangManager::Text(1172); }
std::string CalendarLang::UnDonedItem() { return core::LangManager::Text(1173); }
std::string CalendarLang::Check() { return core::LangManager::Text(1174); }
std::string CalendarLang::FunctionUnopen() { return core::LangManager::Text(1175); }
std::string CalendarLang::FunctionUnJoinFamily() { return core::LangManager::Text(1176); }
// Calendar appends this straight to a chest's number: a need of 30 gives "30" and then this text.
std::string CalendarLang::ActiveValue() { return core::LangManager::Text(9); }
std::string CalendarLang::HasReceive() { return core::LangManager::Text(19); }
std::string CalendarLang::CanReceive() { return core::LangManager::Text(20); }

}  // namespace activity
