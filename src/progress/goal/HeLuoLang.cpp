/*
 * Looks up text 1800 through LangManager on each call.
 */
#include "progress/goal/HeLuoLang.h"

#include "core/utils/LangManager.h"

namespace progress {

std::string HeLuoLang::LoadAssets() { return core::LangManager::Text(1800); }

}  // namespace progress
