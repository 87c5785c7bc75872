/*
 * Reads the ranking's texts from LangManager by number on each call and keeps none of them; the
 * two damage texts are filled with hurt, rate and money in that order.
 */
#include "timedevent/BossInfoLang.h"

#include "core/utils/Lang.h"
#include "core/utils/LangManager.h"

namespace timedevent {

using core::LangManager;

std::string BossInfoLang::BossUnHurt() { return LangManager::Text(1137); }
std::string BossInfoLang::BossHurt1(const std::string& hurt, const std::string& rate,
                                    const std::string& money) {
  return core::Lang::sprintf(LangManager::Text(1138), hurt, rate, money);
}
std::string BossInfoLang::BossHurt2(const std::string& hurt, const std::string& rate,
                                    const std::string& money) {
  return core::Lang::sprintf(LangManager::Text(1139), hurt, rate, money);
}

}  // namespace timedevent
