/*
 * Ties each text of the two windows to its number in the language table. The numbers follow no
 * order and some are shared, so changing a table entry can alter more than one place.
 */
#include "escort/TakeBibleRoadViewLang.h"

#include "core/utils/LangManager.h"

namespace escort {

using core::LangManager;

std::string TakeBibleRoadViewLang::LoadAssets() { return LangManager::Text(3670); }
std::string TakeBibleRoadViewLang::RequestServerDataIng() { return LangManager::Text(3692); }
std::string TakeBibleRoadViewLang::RobMainPlayer() { return LangManager::Text(3683); }
std::string TakeBibleRoadViewLang::CanProtectTimesNum() { return LangManager::Text(3685); }
// onRob puts this directly behind the runner's name, so it has to read as the rest of that
// sentence.
std::string TakeBibleRoadViewLang::BeRobTimes() { return LangManager::Text(3676); }
// A format text: onRob fills in the red, bracketed name first and the role's name second.
std::string TakeBibleRoadViewLang::IsRobTakeBible() { return LangManager::Text(3688); }
std::string TakeBibleRoadViewLang::RobHandler() { return LangManager::Text(2410); }
std::string TakeBibleRoadViewLang::SpeedLimit() { return LangManager::Text(3694); }
std::string TakeBibleRoadViewLang::Sure() { return LangManager::Text(17); }
std::string TakeBibleRoadViewLang::Cancel() { return LangManager::Text(18); }
std::string TakeBibleRoadViewLang::REFRESH_ROLE_WITH_INGOT() { return LangManager::Text(3691); }
std::string TakeBibleRoadViewLang::RefreshTopConfirm() { return LangManager::Text(3693); }
// Same entry as RefreshTopConfirm. The preparation window's tip formats it with the refresh cost.
std::string TakeBibleRoadViewLang::FreshToTopTip() { return LangManager::Text(3693); }
std::string TakeBibleRoadViewLang::SummonLimit() { return LangManager::Text(1503); }
std::string TakeBibleRoadViewLang::Top() { return LangManager::Text(2408); }
std::string TakeBibleRoadViewLang::SystemInfo() { return LangManager::Text(1009); }

}  // namespace escort
