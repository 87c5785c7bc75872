/*
 * Pairs each arena text with a fixed id in the language table. Ids 2 and 3520 are also used by
 * SuperWarViewLang, so editing either entry changes the texts of both classes.
 */
#include "battle/SuperSportWarLang.h"

#include "core/utils/LangManager.h"

namespace battle {

using core::LangManager;

std::string SuperSportWarLang::Award() { return LangManager::Text(3560); }
std::string SuperSportWarLang::LoadInfo() { return LangManager::Text(3520); }
std::string SuperSportWarLang::You() { return LangManager::Text(2262); }
std::string SuperSportWarLang::Just() { return LangManager::Text(3561); }
std::string SuperSportWarLang::Coin() { return LangManager::Text(1); }
std::string SuperSportWarLang::Ingot() { return LangManager::Text(2); }
std::string SuperSportWarLang::Fram() { return LangManager::Text(11); }

}  // namespace battle
