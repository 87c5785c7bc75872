/*
 * Looks up the wording of the research tips by number; TechInfo::tipRows joins these texts with
 * names, levels, costs and times.
 */
#include "progress/research/QiShuLang.h"

#include "core/utils/LangManager.h"

namespace progress {

using core::LangManager;

std::string QiShuLang::NotLearned() { return LangManager::Text(3253); }
std::string QiShuLang::CurrentEffect() { return LangManager::Text(3254); }
std::string QiShuLang::NextEffect() { return LangManager::Text(3255); }
std::string QiShuLang::NotOpen() { return LangManager::Text(3256); }
std::string QiShuLang::UpgradeNeeds() { return LangManager::Text(3257); }
std::string QiShuLang::LearnNeeds() { return LangManager::Text(3258); }
// Returned with its placeholder still in it: the caller passes it through core::Lang::sprintf with
// the level, as tipRows does.
std::string QiShuLang::NeedLevel() { return LangManager::Text(3259); }
std::string QiShuLang::ResourcesNeeded() { return LangManager::Text(3261); }
std::string QiShuLang::BeadNeeded() { return LangManager::Text(3262); }
std::string QiShuLang::TimeNeeded() { return LangManager::Text(3263); }
std::string QiShuLang::Level() { return LangManager::Text(1546); }

}  // namespace progress
