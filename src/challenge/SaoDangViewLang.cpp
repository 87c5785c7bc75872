/*
 * Fetches the sweep views' prompts, button labels and tips from LangManager by number, anew at
 * each call.
 */
#include "challenge/SaoDangViewLang.h"

#include "core/utils/LangManager.h"

namespace challenge {

using core::LangManager;

std::string SaoDangViewLang::Loading() { return LangManager::Text(3433); }
// SaoDangView shows this as a plain notice that ends the start, whereas PackSmall is a question
// the player can accept.
std::string SaoDangViewLang::PackFull() { return LangManager::Text(2186); }
std::string SaoDangViewLang::PackSmall() { return LangManager::Text(2189); }
std::string SaoDangViewLang::Confirm() { return LangManager::Text(17); }
std::string SaoDangViewLang::Cancel() { return LangManager::Text(18); }
std::string SaoDangViewLang::NoTimes() { return LangManager::Text(3432); }
std::string SaoDangViewLang::NoAction() { return LangManager::Text(721); }
std::string SaoDangViewLang::AutoBack() { return LangManager::Text(1009); }
// Asked before closing or going to the forge while a sweep runs.
std::string SaoDangViewLang::SaoDaoClose() { return LangManager::Text(3436); }
std::string SaoDangViewLang::PackNumLack() { return LangManager::Text(3437); }

}  // namespace challenge
