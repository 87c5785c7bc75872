/*
 * Supplies the world boss texts by looking up fixed numbers in the language table. Nothing is
 * cached here: each call asks LangManager again. Most texts are returned as they stand, while the
 * revive question and the boss line pass through core::Lang::sprintf to fill in their values.
 */
#include "timedevent/WorldBossMapViewLang.h"

#include "core/utils/Lang.h"
#include "core/utils/LangManager.h"

namespace timedevent {

using core::LangManager;

std::string WorldBossMapViewLang::WorldBossTip() { return LangManager::Text(3970); }
std::string WorldBossMapViewLang::EnterTownTip() { return LangManager::Text(3971); }
// The price arrives as finished text, so a caller that wants a unit beside the amount must join it
// on before the call.
std::string WorldBossMapViewLang::ReviveAsk(const std::string& price) {
  return core::Lang::sprintf(LangManager::Text(3972), price);
}
std::string WorldBossMapViewLang::Ingot() { return LangManager::Text(2); }
std::string WorldBossMapViewLang::IngotLess() { return LangManager::Text(39); }
std::string WorldBossMapViewLang::ResetSuccess() { return LangManager::Text(3975); }
std::string WorldBossMapViewLang::TimeLeft() { return LangManager::Text(3648); }
std::string WorldBossMapViewLang::About() { return LangManager::Text(3979); }
std::string WorldBossMapViewLang::PeopleCount() { return LangManager::Text(3980); }
std::string WorldBossMapViewLang::BossAutoSuccess() { return LangManager::Text(3984); }
std::string WorldBossMapViewLang::BossClose() { return LangManager::Text(3985); }
std::string WorldBossMapViewLang::BossOver() { return LangManager::Text(3986); }
std::string WorldBossMapViewLang::BossKill() { return LangManager::Text(3987); }
// Name goes in before level, so the placeholders of text 3957 must keep that order; a level of 60
// is passed as a number.
std::string WorldBossMapViewLang::Lv(const std::string& name, int level) {
  return core::Lang::sprintf(LangManager::Text(3957), name, level);
}
std::string WorldBossMapViewLang::CopySceneNotFind() { return LangManager::Text(3989); }
std::string WorldBossMapViewLang::FileNotFind() { return LangManager::Text(3932); }
std::string WorldBossMapViewLang::ScenePlayerFull() { return LangManager::Text(3990); }
std::string WorldBossMapViewLang::CanNotEnterScene() { return LangManager::Text(3991); }
std::string WorldBossMapViewLang::VIPAuotoWar() { return LangManager::Text(3992); }

}  // namespace timedevent
