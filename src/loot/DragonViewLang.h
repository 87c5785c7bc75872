/*
 * Declares the text getters that DragonData uses for award names, result tips and drop messages,
 * along with loading and king texts. They are static and hold no state, but the language table
 * must be filled before DragonData::init() calls them.
 */
#pragma once

#include <string>

namespace loot {

// Texts of the dragon caves.
class DragonViewLang {
 public:
  // Numbered by award kind, as the AWARD_ constants of DragonData count them; a new kind needs a
  // name here and an entry at the same position in AwardNames.
  static std::string Award0();
  static std::string Award1();
  static std::string Award2();
  static std::string Award3();
  static std::string Award4();
  static std::string Award5();

  // The tip of each cave result code, named like the code.
  static std::string DRAGON_FAIL();
  static std::string DRAGON_OPEN_DRAGONCAVE_SUCCESS();
  static std::string DRAGON_OPEN_DRAGONCAVE_DRAGONLEVEL_FAIL();
  static std::string DRAGON_OPEN_DRAGONCAVE_HUMANLEVEL_FAIL();
  static std::string DRAGON_OPEN_DRAGONCAVE_MONEY_NOTENOUGH();
  static std::string DRAGON_OPEN_DRAGONCAVE_ALREADY();
  static std::string DRAGON_ENTER_DRAGONCAVE_SUCCESS();
  static std::string DRAGON_ENTER_DRAGONCAVE_NOTOPEN();
  static std::string DRAGON_ENTER_DRAGONCAVE_HUMANLEVEL_FAIL();
  static std::string DRAGON_COMBAT_SUCCESS();
  static std::string DRAGON_COMBAT_ATTACK_NOTEXIST();
  static std::string DRAGON_COMBAT_MONEY_NOTENOUGH();
  static std::string DRAGON_DROPITEM_BAGFULL();
  static std::string DRAGON_LITTLE_CRITICAL_STRIKE_DEATH();
  static std::string DRAGON_BOSS_DEATH_ALREADY();
  static std::string DRAGON_ENTER_BOSSCAVE_SUCCESS();
  static std::string DRAGON_COMBATBOSS_SUCCESS();
  static std::string DRAGON_LEAVE_BOSSCAVE_SUCCESS();
  static std::string DRAGON_BOSS_APPEAR();
  static std::string DRAGON_BOSS_DISAPPEAR();
  static std::string DRAGON_COMBAT_ITEM_NOTENOUGH();
  // Result code 21, while the getter above it belongs to code 20; the tip table sets the codes,
  // not the order here.
  static std::string DRAGON_BOSS_DISAPPEAR_TIMEOUT();
  static std::string LoadAssets();
  static std::string LoadAssetsKing();
  // The second text of each result tip, not a tip of its own.
  static std::string AutoBack();
  static std::string KingIsKill_Alert();
  static std::string KingIsKill_Chat();
  static std::string KingTimeOut_Alert();
  static std::string KingTimeOut_Chat();
  // The words after the player's name in a drop message.
  static std::string Attack();
};

}  // namespace loot
