/*
 * Looks up the research window's texts by number; SpeedUp also puts the minutes into its text, so
 * the caller gets it ready to show.
 */
#include "progress/research/QiShuViewLang.h"

#include "core/utils/Lang.h"
#include "core/utils/LangManager.h"

namespace progress {

using core::LangManager;

std::string QiShuViewLang::Loading() { return LangManager::Text(3250); }
std::string QiShuViewLang::SpeedUp(int minutes) {
  return core::Lang::sprintf(LangManager::Text(900), minutes);
}
std::string QiShuViewLang::Yes() { return LangManager::Text(17); }
std::string QiShuViewLang::No() { return LangManager::Text(18); }
std::string QiShuViewLang::TuLingZhu() { return LangManager::Text(3); }

}  // namespace progress
