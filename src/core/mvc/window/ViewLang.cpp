/*
 * Fetches the text for VipEnabledId from LangManager on every call.
 */
#include "core/mvc/window/ViewLang.h"

#include "core/utils/LangManager.h"

namespace core {

std::string ViewLang::VipEnabled() { return LangManager::Text(VipEnabledId); }

}  // namespace core
