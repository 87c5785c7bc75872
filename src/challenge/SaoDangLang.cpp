/*
 * Fetches each text from LangManager by number at every call and returns it with its placeholder
 * still unfilled.
 */
#include "challenge/SaoDangLang.h"

#include "core/utils/LangManager.h"

namespace challenge {

using core::LangManager;

std::string SaoDangLang::SaoDangLun() { return LangManager::Text(3411); }
std::string SaoDangLang::ItemTitle() { return LangManager::Text(3412); }
std::string SaoDangLang::FightingCurr() { return LangManager::Text(3414); }
std::string SaoDangLang::LeftLun() { return LangManager::Text(3415); }

}  // namespace challenge
