/*
 * Looks up the quiz window's texts by number in the language manager, on each call rather than
 * once.
 */
#include "activity/AnswerLang.h"

#include "core/utils/LangManager.h"

namespace activity {

std::string AnswerLang::Loading() { return core::LangManager::Text(1090); }
std::string AnswerLang::CloseSaoDang() { return core::LangManager::Text(4503); }
std::string AnswerLang::Cooling() { return core::LangManager::Text(4504); }
std::string AnswerLang::YouGet() { return core::LangManager::Text(4505); }

}  // namespace activity
