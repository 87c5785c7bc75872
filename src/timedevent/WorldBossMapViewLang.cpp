#include "timedevent/WorldBossMapViewLang.h"

#include "core/utils/Lang.h"
#include "core/utils/LangManager.h"

namespace timedevent {

using core::LangManager;

std::string WorldBossMapViewLang::ReviveAsk(const std::string& price) {
  return core::Lang::sprintf(LangManager::Text(3972), price);
}
std::string WorldBossMapViewLang::Ingot() { return LangManager::Text(2); }
std::string WorldBossMapViewLang::IngotLess() { return LangManager::Text(39); }
std::string WorldBossMapViewLang::ResetSuccess() { return LangManager::Text(3975); }
std::string WorldBossMapViewLang::BossClose() { return LangManager::Text(3985); }

}  // namespace timedevent
