/*
 * Each getter asks LangManager for its text by a fixed number at every call, so nothing is cached
 * here and the wording can change without touching the callers.
 */
#include "timedevent/MengYanViewLang.h"

#include "core/utils/LangManager.h"

namespace timedevent {

using core::LangManager;

std::string MengYanViewLang::LoadAssets() { return LangManager::Text(1990); }
std::string MengYanViewLang::LoadAssetsHelp() { return LangManager::Text(1991); }
std::string MengYanViewLang::LoadAssetsRank() { return LangManager::Text(1992); }
std::string MengYanViewLang::LoadWar() { return LangManager::Text(1993); }
std::string MengYanViewLang::TimeOver() { return LangManager::Text(1994); }
std::string MengYanViewLang::CloseConfirm() { return LangManager::Text(1995); }
std::string MengYanViewLang::RightTip() { return LangManager::Text(1996); }
std::string MengYanViewLang::WrongTip() { return LangManager::Text(1997); }
// Its number stands apart from the run 1990 to 1997 used above.
std::string MengYanViewLang::Help() { return LangManager::Text(4508); }

}  // namespace timedevent
