/*
 * Fetches each role creation message by its number from LangManager at call time, so callers get
 * their own string and nothing is cached here.
 */
#include "shell/register/RegisterLang.h"

#include "core/utils/LangManager.h"

namespace shell {

std::string RegisterLang::CREATEROLE_ILLEGAL_NAME() { return core::LangManager::Text(3321); }
std::string RegisterLang::CREATEROLE_SAME_NAME() { return core::LangManager::Text(3322); }
std::string RegisterLang::CREATEROLE_TOPLIMIT() { return core::LangManager::Text(2366); }
std::string RegisterLang::CREATEROLE_UNKNOWN_ERROR() { return core::LangManager::Text(2367); }

}  // namespace shell
