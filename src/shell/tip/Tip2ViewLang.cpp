/*
 * Looks up the notice's texts by number on each call, caching nothing here.
 */
#include "shell/tip/Tip2ViewLang.h"

#include "core/utils/LangManager.h"

namespace shell {

std::string Tip2ViewLang::LoadInfo() { return core::LangManager::Text(3740); }
std::string Tip2ViewLang::TipContent() { return core::LangManager::Text(1009); }

}  // namespace shell
