/*
 * Lists the family war's action records by name and connects incoming replies to the reader
 * methods of FamilyWarData. Actions serves lookups, while registerHandlers does the binding, so a
 * new record with a reply needs an entry in both.
 */
#include "familywar/Mod_FamilyWar.h"

#include "core/mvc/connection/Data.h"
#include "core/mvc/connection/ReplyReader.h"
#include "familywar/FamilyWarData.h"

namespace familywar {

const core::ActionList& Mod_FamilyWar::Actions() {
  // Built on the first call and then shared. The entries point at the static records of the class,
  // so nothing is copied and the pointers stay valid.
  static const core::ActionList list{
      {"PREPARE_ENTER_SCENE", &PREPARE_ENTER_SCENE},
      {"FAMILY_LIST", &FAMILY_LIST},
      {"BOSS_INFO", &BOSS_INFO},
      {"WAR_TIME", &WAR_TIME},
      {"FAMILY_WAR_REWARD", &FAMILY_WAR_REWARD},
      {"FAMILY_WAR_BETTING_INFO", &FAMILY_WAR_BETTING_INFO},
      {"FAMILY_WAR_VIEW_GUESS_INFO", &FAMILY_WAR_VIEW_GUESS_INFO},
      {"FAMILY_WAR_GUESS", &FAMILY_WAR_GUESS},
      {"FAMILY_WAR_ACT_CLICK", &FAMILY_WAR_ACT_CLICK},
      {"FAMILY_WAR_OPERATE", &FAMILY_WAR_OPERATE},
      {"FAMILY_WAR_RECORD", &FAMILY_WAR_RECORD},
  };
  return list;
}

// Ten of the eleven listed records are bound here; FAMILY_WAR_GUESS has no reply number and so no
// reader. PREPARE_ENTER_SCENE and BOSS_INFO share their reply numbers with other modules, whose
// handlers have to be bound before this call.
void Mod_FamilyWar::registerHandlers(core::Data& data) {
  core::bindStrictReader(data, PREPARE_ENTER_SCENE, &FamilyWarData::prepareEnterScene);
  core::bindStrictReader(data, FAMILY_LIST, &FamilyWarData::updateFamilyList);
  core::bindStrictReader(data, BOSS_INFO, &FamilyWarData::updateBossInfo);
  core::bindStrictReader(data, WAR_TIME, &FamilyWarData::updateWarTime);
  core::bindStrictReader(data, FAMILY_WAR_REWARD, &FamilyWarData::updateWarReward);
  core::bindStrictReader(data, FAMILY_WAR_BETTING_INFO, &FamilyWarData::updateBettingInfo);
  core::bindStrictReader(data, FAMILY_WAR_VIEW_GUESS_INFO, &FamilyWarData::updateGuessInfo);
  core::bindStrictReader(data, FAMILY_WAR_ACT_CLICK, &FamilyWarData::updateFamilyWarActState);
  core::bindStrictReader(data, FAMILY_WAR_OPERATE, &FamilyWarData::updateOperateResult);
  core::bindStrictReader(data, FAMILY_WAR_RECORD, &FamilyWarData::updateBettingRecord);
}

}  // namespace familywar
