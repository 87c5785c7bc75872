/*
 * Looks up the loading texts by number through LangManager. The ids run without a gap from 1100
 * for REQUEST_DATA to 1109 for LOAD_TOWER, in the order of the definitions. Nothing is kept here,
 * so each call asks LangManager::Text again.
 */
#include "role/AssetLoadLang.h"

#include "core/utils/LangManager.h"

namespace role {

using core::LangManager;

std::string AssetLoadLang::REQUEST_DATA() { return LangManager::Text(1100); }
std::string AssetLoadLang::LOAD_DAN_TIAO() { return LangManager::Text(1101); }
std::string AssetLoadLang::LOAD_DAN_TIAO_CONFIG() { return LangManager::Text(1102); }
std::string AssetLoadLang::LOAD_DAN_TIAO_WAR() { return LangManager::Text(1103); }
std::string AssetLoadLang::LOAD_PET_INFO() { return LangManager::Text(1104); }
std::string AssetLoadLang::LOAD_ROLE_INFO() { return LangManager::Text(1105); }
std::string AssetLoadLang::LOAD_SETTING() { return LangManager::Text(1106); }
std::string AssetLoadLang::LOAD_FAMILY_INCENSE() { return LangManager::Text(1107); }
std::string AssetLoadLang::LOAD_FAMILY_GUARD() { return LangManager::Text(1108); }
std::string AssetLoadLang::LOAD_TOWER() { return LangManager::Text(1109); }

}  // namespace role
