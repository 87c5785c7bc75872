#include "loot/DragonData.h"

#include "loot/DragonViewLang.h"

namespace loot {

std::vector<std::string> DragonData::AwardNames;
std::map<std::int32_t, std::string> DragonData::Tips;

void DragonData::init() {
  AwardNames = {DragonViewLang::Award0(), DragonViewLang::Award1(), DragonViewLang::Award2(),
                DragonViewLang::Award3(), DragonViewLang::Award4(), DragonViewLang::Award5()};
  Tips = {
      {0, DragonViewLang::DRAGON_FAIL()},
      {1, DragonViewLang::DRAGON_OPEN_DRAGONCAVE_SUCCESS()},
      {2, DragonViewLang::DRAGON_OPEN_DRAGONCAVE_DRAGONLEVEL_FAIL()},
      {3, DragonViewLang::DRAGON_OPEN_DRAGONCAVE_HUMANLEVEL_FAIL()},
      {4, DragonViewLang::DRAGON_OPEN_DRAGONCAVE_MONEY_NOTENOUGH()},
      {5, DragonViewLang::DRAGON_OPEN_DRAGONCAVE_ALREADY()},
      {6, DragonViewLang::DRAGON_ENTER_DRAGONCAVE_SUCCESS()},
      {7, DragonViewLang::DRAGON_ENTER_DRAGONCAVE_NOTOPEN()},
      {8, DragonViewLang::DRAGON_ENTER_DRAGONCAVE_HUMANLEVEL_FAIL()},
      {9, DragonViewLang::DRAGON_COMBAT_SUCCESS()},
      {10, DragonViewLang::DRAGON_COMBAT_ATTACK_NOTEXIST()},
      {11, DragonViewLang::DRAGON_COMBAT_MONEY_NOTENOUGH()},
      {12, DragonViewLang::DRAGON_DROPITEM_BAGFULL()},
      {13, DragonViewLang::DRAGON_LITTLE_CRITICAL_STRIKE_DEATH()},
      {14, DragonViewLang::DRAGON_BOSS_DEATH_ALREADY()},
      {15, DragonViewLang::DRAGON_ENTER_BOSSCAVE_SUCCESS()},
      {16, DragonViewLang::DRAGON_COMBATBOSS_SUCCESS()},
      {17, DragonViewLang::DRAGON_LEAVE_BOSSCAVE_SUCCESS()},
      {18, DragonViewLang::DRAGON_BOSS_APPEAR()},
      {19, DragonViewLang::DRAGON_BOSS_DISAPPEAR()},
      {20, DragonViewLang::DRAGON_COMBAT_ITEM_NOTENOUGH()},
      {21, DragonViewLang::DRAGON_BOSS_DISAPPEAR_TIMEOUT()},
  };
}

}  // namespace loot
