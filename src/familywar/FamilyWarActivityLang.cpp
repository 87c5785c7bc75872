/*
 * Looks up the war tip's texts in the language table by number. Each call asks the table again and
 * returns its own string, so nothing is read while static objects are being set up and no caller
 * shares a buffer with another.
 */
#include "familywar/FamilyWarActivityLang.h"

#include "core/utils/LangManager.h"

namespace familywar {

std::string FamilyWarActivityLang::SIGN() { return core::LangManager::Text(4400); }
std::string FamilyWarActivityLang::BETTING() { return core::LangManager::Text(4401); }
std::string FamilyWarActivityLang::WAR() { return core::LangManager::Text(4407); }
std::string FamilyWarActivityLang::LOAD_INFO() { return core::LangManager::Text(4402); }
std::string FamilyWarActivityLang::WAR_SIGN() { return core::LangManager::Text(4403); }
std::string FamilyWarActivityLang::WAR_CD_TIME() { return core::LangManager::Text(4404); }
std::string FamilyWarActivityLang::VIEW_WAR_BETTING() { return core::LangManager::Text(4405); }
std::string FamilyWarActivityLang::WAR_START() { return core::LangManager::Text(4406); }

}  // namespace familywar
