/*
 * Fetches the world map's loading text by id from LangManager.
 */
#include "town/world/WorldViewLang.h"

#include "core/utils/LangManager.h"

namespace town {

std::string WorldViewLang::LoadAssets() { return core::LangManager::Text(1116); }

}  // namespace town
