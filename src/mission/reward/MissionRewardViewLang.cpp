/*
 * Looks up each text by its fixed number in the language table at every call, keeping no copy
 * here.
 */
#include "mission/reward/MissionRewardViewLang.h"

#include "core/utils/LangManager.h"

namespace mission {

std::string MissionRewardViewLang::LoadAssets() { return core::LangManager::Text(2221); }
std::string MissionRewardViewLang::LoadReward() { return core::LangManager::Text(2222); }
std::string MissionRewardViewLang::GET_REWARD() { return core::LangManager::Text(2223); }

}  // namespace mission
