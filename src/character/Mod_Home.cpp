/*
 * Names the home module's records for lookup and binds the one reply that goes to the own player's
 * model. The list refers to the records defined in the header instead of restating their numbers,
 * so a changed protocol number reaches lookups and bindings together.
 */
#include "character/Mod_Home.h"

#include "character/PlayerData.h"
#include "core/mvc/connection/ReplyReader.h"

namespace character {

const core::ActionList& Mod_Home::Actions() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. HOME_ACTION_RESULT, HOME_UPLEVEL and UPDATE_FRIEND_CAN_FRAM_TREE have no entry, so a
  // search by name in this list does not find them.
  static const core::ActionList list{
      {"SHOW_HOME", &SHOW_HOME},
      {"CREATE_HOME", &CREATE_HOME},
      {"ENTER_HOME", &ENTER_HOME},
      {"UPDATE_BUILDING_LIST", &UPDATE_BUILDING_LIST},
      {"GET_FARM_INFO", &GET_FARM_INFO},
      {"GET_FRIEND_LIST", &GET_FRIEND_LIST},
      {"FARM_ACTION", &FARM_ACTION},
      {"ENTER_BUILDING", &ENTER_BUILDING},
      {"BUILDING_ACTION", &BUILDING_ACTION},
      {"UPGRADE_ACTION", &UPGRADE_ACTION},
      {"PET_RECRUIT_UPDATE", &PET_RECRUIT_UPDATE},
      {"PET_RECRUIT_ACTION", &PET_RECRUIT_ACTION},
      {"DEPLOY_ACTION", &DEPLOY_ACTION},
      {"DEPLOY_UPDATE", &DEPLOY_UPDATE},
      {"TECHNOLOGY_UPDATE", &TECHNOLOGY_UPDATE},
      {"TECHNOLOGY_ACTION", &TECHNOLOGY_ACTION},
      {"MARKET_ACTION", &MARKET_ACTION},
      {"MARKET_UPDATE", &MARKET_UPDATE},
      {"ROBOT_UPDATE", &ROBOT_UPDATE},
      {"ROBOT_ACTION", &ROBOT_ACTION},
      {"TREE_ACTION", &TREE_ACTION},
      {"TREE_UPDATE", &TREE_UPDATE},
      {"MSG_UPDATE", &MSG_UPDATE},
      {"POOL_ACTION", &POOL_ACTION},
      {"POOL_UPDATE", &POOL_UPDATE},
  };
  return list;
}

// The own player's home result; the farm, tree, pool, recruit, research, market and friend
// models bind their pushes after it (the assembly's table list).
void Mod_Home::registerHandlers(core::Data& data) {
  // Five requests name 751 as their reply; the binding is made on the record that has no request
  // of its own.
  core::bindReader(data, HOME_ACTION_RESULT, &PlayerData::OnOperatorResult2);
}

}  // namespace character
