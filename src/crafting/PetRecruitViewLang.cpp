/*
 * Fetches the loading text by number from LangManager on each call.
 */
#include "crafting/PetRecruitViewLang.h"

#include "core/utils/LangManager.h"

namespace crafting {

std::string PetRecruitViewLang::LoadAssets() { return core::LangManager::Text(3160); }

}  // namespace crafting
