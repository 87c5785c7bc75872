/*
 * Ties each text of the window to its number in the language table and hands it back unfilled, so
 * a "$<1>" is still in the string and the caller puts the value in.
 */
#include "formation/DeployLang.h"

#include "core/utils/LangManager.h"

namespace formation {

using core::LangManager;

std::string DeployLang::ClickHere() { return LangManager::Text(1330); }
std::string DeployLang::First() { return LangManager::Text(1331); }
std::string DeployLang::Second() { return LangManager::Text(1332); }
// This number lies outside the run 1330 to 1347 that the other texts use, so a number can't be
// worked out from a function's position.
std::string DeployLang::NAME() { return LangManager::Text(38); }
std::string DeployLang::LEVEL() { return LangManager::Text(1333); }
std::string DeployLang::ATTACK() { return LangManager::Text(1334); }
std::string DeployLang::DEFENSE() { return LangManager::Text(1335); }
std::string DeployLang::HP() { return LangManager::Text(1336); }
std::string DeployLang::POWER() { return LangManager::Text(1337); }
std::string DeployLang::SKILL_NAME() { return LangManager::Text(1338); }
std::string DeployLang::SKILL_DESC() { return LangManager::Text(1339); }
std::string DeployLang::MatrixAddition() { return LangManager::Text(1340); }
std::string DeployLang::NOT_OPEN() { return LangManager::Text(1341); }
std::string DeployLang::ACTIVE_SUCCESS() { return LangManager::Text(1342); }
std::string DeployLang::TAKE_OFF_SUCCESS() { return LangManager::Text(1343); }
std::string DeployLang::ROLE_CAN_NOT_OFF() { return LangManager::Text(1344); }
// DeployGrid::setOpenLevel passes this through core::Lang::sprintf with the slot's level.
std::string DeployLang::OPEN_LIMIT() { return LangManager::Text(1345); }
std::string DeployLang::GROW() { return LangManager::Text(1346); }
std::string DeployLang::TAKE_NUM() { return LangManager::Text(1347); }

}  // namespace formation
