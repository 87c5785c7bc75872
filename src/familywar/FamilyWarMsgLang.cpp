/*
 * Fetches the battle HUD's texts from LangManager by number and fills the time or the player count
 * into those that take one, through Lang::sprintf.
 */
#include "familywar/FamilyWarMsgLang.h"

#include "core/utils/Lang.h"
#include "core/utils/LangManager.h"

namespace familywar {

using core::LangManager;

std::string FamilyWarMsgLang::PREPARE_TIME(const std::string& time) {
  return core::Lang::sprintf(LangManager::Text(4050), time);
}
std::string FamilyWarMsgLang::WAR_TIME(const std::string& time) {
  return core::Lang::sprintf(LangManager::Text(4051), time);
}
std::string FamilyWarMsgLang::WAR_FINISH() { return LangManager::Text(4052); }
// Its number lies apart from the 4050 to 4053 block of the others.
std::string FamilyWarMsgLang::BOSS_LEVEL() { return LangManager::Text(1546); }
std::string FamilyWarMsgLang::WAR_MEMBER_NUM(int count) {
  return core::Lang::sprintf(LangManager::Text(4053), count);
}

}  // namespace familywar
