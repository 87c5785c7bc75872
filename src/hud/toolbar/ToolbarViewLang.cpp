/*
 * Looks up each HUD text by a fixed number in LangManager on every call, so nothing is stored
 * here. The getters pass no amount or name, so a placeholder such as $<1> is left for the caller
 * to fill.
 */
#include "hud/toolbar/ToolbarViewLang.h"

#include "core/utils/LangManager.h"

namespace hud {

using core::LangManager;

std::string ToolbarViewLang::Sure() { return LangManager::Text(17); }
std::string ToolbarViewLang::Cancel() { return LangManager::Text(18); }
std::string ToolbarViewLang::Tip() { return LangManager::Text(26); }
std::string ToolbarViewLang::QueueTagetUIError() { return LangManager::Text(3774); }
// The seven GET_ notices take consecutive numbers, 3782 to 3788, in the order they stand here.
std::string ToolbarViewLang::GET_MONEY() { return LangManager::Text(3782); }
std::string ToolbarViewLang::GET_GOLD() { return LangManager::Text(3783); }
std::string ToolbarViewLang::GET_HUN_LI() { return LangManager::Text(3784); }
std::string ToolbarViewLang::GET_TU_RES() { return LangManager::Text(3785); }
std::string ToolbarViewLang::GET_POWER() { return LangManager::Text(3786); }
std::string ToolbarViewLang::GET_FRAM() { return LangManager::Text(3787); }
std::string ToolbarViewLang::GET_EXP() { return LangManager::Text(3788); }
std::string ToolbarViewLang::Zero() { return LangManager::Text(3789); }
std::string ToolbarViewLang::ShieldPlayer() { return LangManager::Text(3790); }
std::string ToolbarViewLang::SpeedUp() { return LangManager::Text(901); }

}  // namespace hud
