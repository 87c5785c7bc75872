/*
 * Looks up the loading screen's texts by id on each call, keeping no copy here.
 */
#include "launcher/InitLoadingViewLang.h"

#include "core/utils/LangManager.h"

namespace launcher {

std::string InitLoadingViewLang::Tip() { return core::LangManager::Text(TipId); }

std::string InitLoadingViewLang::Loading() { return core::LangManager::Text(LoadingId); }

}  // namespace launcher
