/*
 * Fetches the chooser window's captions from LangManager by number, on each call and not once at
 * start, so no copy is kept here.
 */
#include "mission/ChooseMissionLang.h"

#include "core/utils/LangManager.h"

namespace mission {

std::string ChooseMissionLang::HP_EXPENSE() { return core::LangManager::Text(1260); }
std::string ChooseMissionLang::ITEM() { return core::LangManager::Text(29); }
std::string ChooseMissionLang::FRAM() { return core::LangManager::Text(11); }
std::string ChooseMissionLang::COIN() { return core::LangManager::Text(1); }
std::string ChooseMissionLang::REFRESH() { return core::LangManager::Text(1261); }

}  // namespace mission
