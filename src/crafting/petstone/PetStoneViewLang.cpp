/*
 * Looks up the window's loading text in the language table by number.
 */
#include "crafting/petstone/PetStoneViewLang.h"

#include "core/utils/LangManager.h"

namespace crafting {

std::string PetStoneViewLang::LoadAssets() { return core::LangManager::Text(3190); }

}  // namespace crafting
