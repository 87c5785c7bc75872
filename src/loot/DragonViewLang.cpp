/*
 * Returns the dragon caves' texts by fixed language table ids, looked up anew on each call.
 * DragonData::init() copies the award names and result tips into its own tables, so those keep the
 * texts of that moment until init() runs again. The remaining getters are read when they are
 * called. Several getters share one id, so a changed table entry can alter more than one message.
 */
#include "loot/DragonViewLang.h"

#include "core/utils/LangManager.h"

namespace loot {

// DragonData::init() puts these six into AwardNames in this order, so the number in the name is
// the award kind: kind 0 reads text 29 and kind 5 text 28.
std::string DragonViewLang::Award0() { return core::LangManager::Text(29); }
std::string DragonViewLang::Award1() { return core::LangManager::Text(11); }
std::string DragonViewLang::Award2() { return core::LangManager::Text(15); }
std::string DragonViewLang::Award3() { return core::LangManager::Text(16); }
std::string DragonViewLang::Award4() { return core::LangManager::Text(8); }
std::string DragonViewLang::Award5() { return core::LangManager::Text(28); }
std::string DragonViewLang::DRAGON_FAIL() { return core::LangManager::Text(706); }
std::string DragonViewLang::DRAGON_OPEN_DRAGONCAVE_SUCCESS() {
  return core::LangManager::Text(1440);
}
std::string DragonViewLang::DRAGON_OPEN_DRAGONCAVE_DRAGONLEVEL_FAIL() {
  return core::LangManager::Text(1441);
}
// Opening and entering a cave share text 700 for this result, although their codes are 3 and 8.
std::string DragonViewLang::DRAGON_OPEN_DRAGONCAVE_HUMANLEVEL_FAIL() {
  return core::LangManager::Text(700);
}
// Shares text 707 with DRAGON_COMBAT_MONEY_NOTENOUGH, so opening and fighting show the same words.
std::string DragonViewLang::DRAGON_OPEN_DRAGONCAVE_MONEY_NOTENOUGH() {
  return core::LangManager::Text(707);
}
std::string DragonViewLang::DRAGON_OPEN_DRAGONCAVE_ALREADY() {
  return core::LangManager::Text(1442);
}
std::string DragonViewLang::DRAGON_ENTER_DRAGONCAVE_SUCCESS() {
  return core::LangManager::Text(1443);
}
std::string DragonViewLang::DRAGON_ENTER_DRAGONCAVE_NOTOPEN() {
  return core::LangManager::Text(1444);
}
std::string DragonViewLang::DRAGON_ENTER_DRAGONCAVE_HUMANLEVEL_FAIL() {
  return core::LangManager::Text(700);
}
std::string DragonViewLang::DRAGON_COMBAT_SUCCESS() { return core::LangManager::Text(1445); }
std::string DragonViewLang::DRAGON_COMBAT_ATTACK_NOTEXIST() {
  return core::LangManager::Text(1446);
}
std::string DragonViewLang::DRAGON_COMBAT_MONEY_NOTENOUGH() { return core::LangManager::Text(707); }
std::string DragonViewLang::DRAGON_DROPITEM_BAGFULL() { return core::LangManager::Text(708); }
std::string DragonViewLang::DRAGON_LITTLE_CRITICAL_STRIKE_DEATH() {
  return core::LangManager::Text(1447);
}
std::string DragonViewLang::DRAGON_BOSS_DEATH_ALREADY() { return core::LangManager::Text(1448); }
std::string DragonViewLang::DRAGON_ENTER_BOSSCAVE_SUCCESS() {
  return core::LangManager::Text(1449);
}
std::string DragonViewLang::DRAGON_COMBATBOSS_SUCCESS() { return core::LangManager::Text(1450); }
std::string DragonViewLang::DRAGON_LEAVE_BOSSCAVE_SUCCESS() {
  return core::LangManager::Text(1451);
}
std::string DragonViewLang::DRAGON_BOSS_APPEAR() { return core::LangManager::Text(1452); }
std::string DragonViewLang::DRAGON_BOSS_DISAPPEAR() { return core::LangManager::Text(1453); }
std::string DragonViewLang::DRAGON_COMBAT_ITEM_NOTENOUGH() { return core::LangManager::Text(1454); }
// Same text as DRAGON_BOSS_DISAPPEAR; the codes 19 and 21 stay separate, and
// DragonData::operResult() ends the king's presence on both.
std::string DragonViewLang::DRAGON_BOSS_DISAPPEAR_TIMEOUT() {
  return core::LangManager::Text(1453);
}
std::string DragonViewLang::LoadAssets() { return core::LangManager::Text(1430); }
std::string DragonViewLang::LoadAssetsKing() { return core::LangManager::Text(1431); }
// Passed to showTip() beside every result tip, so it must suit all of them.
std::string DragonViewLang::AutoBack() { return core::LangManager::Text(1009); }
std::string DragonViewLang::KingIsKill_Alert() { return core::LangManager::Text(1435); }
std::string DragonViewLang::KingIsKill_Chat() { return core::LangManager::Text(1436); }
std::string DragonViewLang::KingTimeOut_Alert() { return core::LangManager::Text(1437); }
std::string DragonViewLang::KingTimeOut_Chat() { return core::LangManager::Text(1438); }
// DragonData::getDropMsg() puts this straight after the escaped player name and adds the line
// break itself; the text is not escaped there, so markup in it reaches the HTML.
std::string DragonViewLang::Attack() { return core::LangManager::Text(1439); }

}  // namespace loot
