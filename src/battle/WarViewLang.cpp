/*
 * Ties each launcher text to a fixed id of the language table, 3930 to 3934; an id changed here
 * must match its entry there.
 */
#include "battle/WarViewLang.h"

#include "core/utils/LangManager.h"

namespace battle {

using core::LangManager;

std::string WarViewLang::NetStatus() { return LangManager::Text(3930); }
std::string WarViewLang::MainRole() { return LangManager::Text(3931); }
std::string WarViewLang::NotFindFile() { return LangManager::Text(3932); }
std::string WarViewLang::LOAD_ASSET() { return LangManager::Text(3933); }
std::string WarViewLang::BadReport() { return LangManager::Text(3934); }

}  // namespace battle
