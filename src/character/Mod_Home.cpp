#include "character/Mod_Home.h"

#include "character/PlayerData.h"
#include "chat/FriendData.h"
#include "commerce/MarketData.h"
#include "core/mvc/connection/Data.h"
#include "crafting/PetRecruitData.h"
#include "home/ExpPoolData.h"
#include "home/FarmData.h"
#include "home/TreeData.h"
#include "progress/QiShuData.h"

namespace character {

const core::ActionList& Mod_Home::Actions() {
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

namespace {

// Binds the record's reply to a model's reader of the whole raw body.
template <class Model>
void bind(core::Data& data, const core::ActionRecord& record,
          void (Model::*reader)(platform::ByteArray&)) {
  const auto model = data.createObject<Model>();
  data.registerDataCallback(
      record, [model, reader](const core::Reply& reply) { ((*model).*reader)(reply.body); });
}

}  // namespace

void Mod_Home::registerHandlers(core::Data& data) {
  bind(data, HOME_ACTION_RESULT, &PlayerData::OnOperatorResult2);
  bind(data, GET_FARM_INFO, &home::FarmData::updateFarmInfo);
  bind(data, PET_RECRUIT_UPDATE, &crafting::PetRecruitData::updatePetRecruit);
  bind(data, DEPLOY_UPDATE, &progress::QiShuData::updateDeployInfo);
  bind(data, TECHNOLOGY_UPDATE, &progress::QiShuData::updateTechnology);
  bind(data, MARKET_UPDATE, &commerce::MarketData::updateMarket);
  bind(data, TREE_UPDATE, &home::TreeData::updateTree);
  bind(data, MSG_UPDATE, &home::FarmData::updateMsg);
  bind(data, POOL_UPDATE, &home::ExpPoolData::updatePool);
  bind(data, UPDATE_FRIEND_CAN_FRAM_TREE, &chat::FriendData::updateFriendCanFarmTree);
}

}  // namespace character
