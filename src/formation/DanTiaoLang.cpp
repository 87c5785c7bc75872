/*
 * Answers every text request of the pet duel with a lookup of one fixed id in the language table.
 * Nothing is cached here, so a caller gets what LangManager::Text returns at that moment.
 */
#include "formation/DanTiaoLang.h"

#include "core/utils/LangManager.h"

namespace formation {

using core::LangManager;

std::string DanTiaoLang::CURRENT_ROUND() { return LangManager::Text(1300); }
std::string DanTiaoLang::BUY_CHALLENGE_TIMES() { return LangManager::Text(1301); }
// This id lies outside the run 1300 to 1313 that the other accessors share, so renumbering that
// block leaves it untouched and it has to be looked after separately.
std::string DanTiaoLang::BUY_CHALLENGE_TIMES_OVER() { return LangManager::Text(701); }
std::string DanTiaoLang::OPEN_CONFIG_UI() { return LangManager::Text(1302); }
std::string DanTiaoLang::VIEW_FULL_REPORT() { return LangManager::Text(1303); }
std::string DanTiaoLang::START_CHALLENGE_MONSTER() { return LangManager::Text(1304); }
std::string DanTiaoLang::LEVEL_IS_30() { return LangManager::Text(1305); }
std::string DanTiaoLang::CONTI_SEVEN_LOGIN() { return LangManager::Text(1306); }
std::string DanTiaoLang::OWN_FIVE_DIFFERENT_PETS() { return LangManager::Text(1307); }
std::string DanTiaoLang::FRAM_LEVEL_IS_4() { return LangManager::Text(1308); }
std::string DanTiaoLang::ACTIVE_IS_100() { return LangManager::Text(1309); }
std::string DanTiaoLang::GET_PURPLE_PET() { return LangManager::Text(1310); }
std::string DanTiaoLang::FINISH_ALL_NEWBIE_AIMS() { return LangManager::Text(1311); }
std::string DanTiaoLang::TAKE_OFF_ALL_SKILL() { return LangManager::Text(1312); }
std::string DanTiaoLang::CHALLENGE_TIMES_NOT_ENOUGH() { return LangManager::Text(1313); }

}  // namespace formation
