/*
 * Maps the wordings of the skill tip to seven consecutive numbers of the language table, 3490 to
 * 3496. A new wording needs its number here and its entry in that table.
 */
#include "formation/SkillLang.h"

#include "core/utils/LangManager.h"

namespace formation {

using core::LangManager;

std::string SkillLang::CURRENT_LEVEL() { return LangManager::Text(3490); }
std::string SkillLang::NEXT_LEVEL() { return LangManager::Text(3491); }
std::string SkillLang::LEVEL_UP_NEED() { return LangManager::Text(3492); }
std::string SkillLang::NOT_LEARNED() { return LangManager::Text(3493); }
std::string SkillLang::LEARN_NEED() { return LangManager::Text(3494); }
std::string SkillLang::BUY_FROM_NPC_SHOP() { return LangManager::Text(3495); }
std::string SkillLang::ACTIVE_RATE() { return LangManager::Text(3496); }

}  // namespace formation
