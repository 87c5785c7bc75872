/*
 * Looks up each text of the gift-code window by its fixed number, 1880 to 1885, on every call, so
 * nothing is cached here.
 */
#include "town/npc/KeysViewLang.h"

#include "core/utils/LangManager.h"

namespace town {

std::string KeysViewLang::LoadAssets() { return core::LangManager::Text(1880); }
std::string KeysViewLang::KeyTip() { return core::LangManager::Text(1881); }
std::string KeysViewLang::EXCHANGE_SUCCESS() { return core::LangManager::Text(1882); }
std::string KeysViewLang::HASEXCHANGED() { return core::LangManager::Text(1883); }
std::string KeysViewLang::NOTEXIST() { return core::LangManager::Text(1884); }
std::string KeysViewLang::EXCHANGE_BAGFULL() { return core::LangManager::Text(1885); }

}  // namespace town
