/*
 * Lets the windows ask for a text by name instead of by table number. The functions are static,
 * take no arguments and return a string of the caller's own, which it may keep or change. A new
 * text needs a declaration here and its number in the source file.
 */
#pragma once

#include <string>

namespace role {

// The texts of the character and equipment windows: attribute and slot tips, loading texts.
// PET_POINT_ADDED carries the pet's name ($<1>).
class RoleViewLang {
 public:
  static std::string LOAD_INFO();
  static std::string WuQi();
  static std::string FaBao();
  static std::string YiFu();
  static std::string JieZhi();
  static std::string MaoZi();
  static std::string XieZi();
  static std::string GuaShi();
  static std::string PiFeng();
  static std::string HuWan();
  static std::string XiangLian();
  static std::string YaoDai();
  // Not tied to one equipment slot, unlike the eleven functions before it.
  static std::string Default();
  static std::string PET_NAME();
  static std::string PET_LEVEL();
  static std::string PET_QUALITY();
  static std::string PET_TYPE();
  static std::string PET_POWER();
  static std::string ROLE_NAME();
  static std::string ROLE_LEVEL();
  static std::string ROLE_WEAPON();
  static std::string ROLE_POWER();
  static std::string ATTACK();
  static std::string DEFENSE();
  static std::string HIT();
  static std::string DODGE();
  static std::string CRITICAL();
  static std::string CRITICAL_HURT();
  static std::string BACK_ATTACK();
  static std::string BACK_ATTACK_HURT();
  static std::string CONTI_ATTACK();
  static std::string CONTI_ATTACK_TIMES();
  static std::string CONTI_ATTACK_HURT();
  static std::string ATTACK_SPEED();
  static std::string ROLE_RANK();
  static std::string ROLE_FRAM();
  static std::string TOWER_LAYER();
  static std::string HP();
  static std::string ATTACK_RATE();
  static std::string DEFENSE_RATE();
  static std::string HP_RATE();
  // Takes no argument, so the caller has to put the pet's name in place of $<1>.
  static std::string PET_POINT_ADDED();
  static std::string EQUIP_LEVELUP();
};

}  // namespace role
