/*
 * Fetches the two unit texts by number from the language manager on each call.
 */
#include "ui/ChangeColorLang.h"

#include "core/utils/LangManager.h"

namespace ui {

std::string ChangeColorLang::TenThousand() { return core::LangManager::Text(21); }
std::string ChangeColorLang::YI() { return core::LangManager::Text(22); }

}  // namespace ui
