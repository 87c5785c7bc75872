/*
 * Each tip is fetched from the language table by its number on every call.
 */
#include "home/ToolBar1Lang.h"

#include "core/utils/LangManager.h"

namespace home {

using core::LangManager;

std::string ToolBar1Lang::QuanZheng() { return LangManager::Text(3754); }
std::string ToolBar1Lang::Msg() { return LangManager::Text(3755); }

}  // namespace home
