/*
 * Each tip is fetched from the language table by its number at the call, so no text is kept here.
 */
#include "home/ToolBar2Lang.h"

#include "core/utils/LangManager.h"

namespace home {

using core::LangManager;

std::string ToolBar2Lang::TouQu() { return LangManager::Text(3756); }
std::string ToolBar2Lang::QuanTou() { return LangManager::Text(3757); }
std::string ToolBar2Lang::Clear() { return LangManager::Text(3758); }

}  // namespace home
