/*
 * Returns every display text by looking up a fixed numeric id in the language table, one lookup
 * per function. The functions take no arguments, share no state and keep no copy, so a caller that
 * wants to follow a change in the table has to call again. The ids are the only link to the
 * wording, which makes a wrong number compile and show an unrelated text.
 */
#include "escort/road/TakeBibleRoadLang.h"

#include "core/utils/LangManager.h"

namespace escort::road {

using core::LangManager;

std::string TakeBibleRoadLang::OpenReadyInfo() { return LangManager::Text(3610); }
// Differs from lostTime() below only in the case of its first letter, yet reads another entry:
// 3614 here, 3648 there.
std::string TakeBibleRoadLang::LostTime() { return LangManager::Text(3614); }
std::string TakeBibleRoadLang::canProtectTimes() { return LangManager::Text(3617); }
std::string TakeBibleRoadLang::ProtectLostTimes() { return LangManager::Text(3618); }
std::string TakeBibleRoadLang::CanRobTimes() { return LangManager::Text(3619); }
std::string TakeBibleRoadLang::CanTakeBibleTimes() { return LangManager::Text(3620); }
std::string TakeBibleRoadLang::Ingot() { return LangManager::Text(2); }
std::string TakeBibleRoadLang::Coin() { return LangManager::Text(1); }
// This entry and the next four read consecutive ids, 3592 to 3596, in the order written.
std::string TakeBibleRoadLang::ts() { return LangManager::Text(3592); }
std::string TakeBibleRoadLang::swk() { return LangManager::Text(3593); }
std::string TakeBibleRoadLang::zbj() { return LangManager::Text(3594); }
std::string TakeBibleRoadLang::swj() { return LangManager::Text(3595); }
std::string TakeBibleRoadLang::blm() { return LangManager::Text(3596); }
std::string TakeBibleRoadLang::Branch() { return LangManager::Text(3643); }
std::string TakeBibleRoadLang::Seconds() { return LangManager::Text(3644); }
std::string TakeBibleRoadLang::Level() { return LangManager::Text(12); }
std::string TakeBibleRoadLang::escortPlayer() { return LangManager::Text(3646); }
std::string TakeBibleRoadLang::totalCanRobTimes() { return LangManager::Text(3647); }
std::string TakeBibleRoadLang::lostTime() { return LangManager::Text(3648); }
std::string TakeBibleRoadLang::robEmpty() { return LangManager::Text(2411); }
std::string TakeBibleRoadLang::protectAward() { return LangManager::Text(3651); }
std::string TakeBibleRoadLang::robAward() { return LangManager::Text(3652); }
std::string TakeBibleRoadLang::robMin() { return LangManager::Text(3653); }
std::string TakeBibleRoadLang::Fram2() { return LangManager::Text(11); }
std::string TakeBibleRoadLang::CurrentRole() { return LangManager::Text(3654); }

}  // namespace escort::road
