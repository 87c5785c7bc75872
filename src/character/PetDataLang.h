/*
 * Declares the pet texts as static methods without arguments or stored state, so they can be
 * called on the class itself and each call hands back a string by value.
 */
#pragma once

#include <string>

namespace character {

// The pet texts: tooltip labels, confirmations ("$<1>" the pet name, or the price and "$<2>"
// the number of slots) and the spirit-stone merge results.
class PetDataLang {
 public:
  // The labels don't include the values they describe; a caller joins the two itself.
  static std::string Level();
  static std::string BattleStrength();
  static std::string TypeName();
  static std::string HpMax();
  static std::string HpMaxRate();
  static std::string GrowRate();
  static std::string Attack();
  static std::string AttackRate();
  static std::string Defend();
  static std::string DefendRate();
  static std::string Hit();
  static std::string Dodge();
  static std::string Critical();
  static std::string CriticalDamage();
  static std::string AttackBack();
  static std::string AttackBackDecay();
  static std::string ContinuousAttack();
  static std::string ContinuousAttackCount();
  static std::string ContinuousAttackDecayt();
  static std::string AttackSpeed();
  static std::string Recruit();
  static std::string NOT();
  // These methods take no values, so filling in a placeholder such as "$<1>" is left to the
  // caller, on its own copy of the string.
  static std::string ConfirmRemovePet();
  static std::string ConfirmDistributePoint();
  static std::string ConfirmOpenGrid();
  // Choosing the text that fits a merge or equip result is up to the caller; nothing here maps a
  // result code to a method.
  static std::string SYNTHETIZE_SUCCESS();
  static std::string SPIRITSTONE_ILLEGAL_PARAM();
  static std::string SPIRITSTONE_NOTENOUGH();
  static std::string SPIRITSTONE_MAXLEVEL();
  static std::string SPIRITSTONE_HUMANLEVEL_FAIL();
  static std::string SPIRITSTONE_PETLEVEL_FAIL();
  static std::string SPIRITSTONE_ERASEITEM_FAIL();
  static std::string SPIRITSTONE_BAGFULL();
  static std::string SPIRITSTONE_EQUIP_SUCCESS();
  static std::string SPIRITSTONE_HOLE_NOTOPEN();
  static std::string SPIRITSTONE_NOT_STONE();
  static std::string SPIRITSTONE_SAME_TYPE();
  static std::string SPIRITSTONE_UNEQUIP_SUCCESS();
  static std::string SPIRITSTONE_STONE_ERROR();
  static std::string SPIRITSTONE_UNKNOWN_ERROR();
  static std::string SPIRITSTONE_NOTENOUGH_GOLD();
};

}  // namespace character
