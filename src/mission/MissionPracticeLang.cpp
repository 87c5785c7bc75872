/*
 * Looks both currency words up by text id on each call and keeps no copy.
 */
#include "mission/MissionPracticeLang.h"

#include "core/utils/LangManager.h"

namespace mission {

std::string MissionPracticeLang::Coin() { return core::LangManager::Text(1); }
std::string MissionPracticeLang::Ingot() { return core::LangManager::Text(2); }

}  // namespace mission
