#include "character/Mod_Player.h"

#include "character/PlayerData.h"
#include "core/mvc/connection/Data.h"
#include "items/ItemData.h"

namespace character {

const core::ActionList& Mod_Player::Actions() {
  static const core::ActionList list{
      {"Connect", &Connect},
      {"Prepare_Enter_TOWN", &Prepare_Enter_TOWN},
      {"Get_Player_Detail", &Get_Player_Detail},
      {"Server_Tick", &Server_Tick},
      {"get_other_player_info", &get_other_player_info},
      {"Get_OtherPlayer_Detail", &Get_OtherPlayer_Detail},
      {"NewItem", &NewItem},
      {"DiscardItem", &DiscardItem},
      {"UseItem", &UseItem},
      {"MoveItem", &MoveItem},
      {"ItemPostionChange", &ItemPostionChange},
      {"NewPet", &NewPet},
      {"Update_Pet_Data", &Update_Pet_Data},
      {"PetPostionChange", &PetPostionChange},
      {"OperatorResult", &OperatorResult},
      {"PET_DELETE", &PET_DELETE},
      {"BUY_POWER", &BUY_POWER},
      {"START_PRACTICE", &START_PRACTICE},
      {"UPDATE_PRACTICE", &UPDATE_PRACTICE},
      {"RequestActiveValue", &RequestActiveValue},
      {"ReceiveAward", &ReceiveAward},
      {"OpenActiveShop", &OpenActiveShop},
      {"MonthActiveValueChange", &MonthActiveValueChange},
      {"QueueUpdate", &QueueUpdate},
      {"QueueAccelerate", &QueueAccelerate},
      {"RequestSortItem", &RequestSortItem},
      {"OpenBox", &OpenBox},
      {"QueueOpen", &QueueOpen},
      {"ReceiveAwardInfo", &ReceiveAwardInfo},
      {"Register", &Register},
      {"GET_SCENE_INFO", &GET_SCENE_INFO},
      {"REFRESH_PET_POINT", &REFRESH_PET_POINT},
      {"ZHAO_CAI_ACTION", &ZHAO_CAI_ACTION},
      {"EmbedLingShi", &EmbedLingShi},
      {"UnLoadLingShi", &UnLoadLingShi},
      {"UpdataPetLingshi", &UpdataPetLingshi},
      {"MergeLingshi", &MergeLingshi},
      {"VodaiAttr", &VodaiAttr},
      {"TIME_ACTIVITY", &TIME_ACTIVITY},
      {"TIME_ACTIVITY_UPDATE", &TIME_ACTIVITY_UPDATE},
      {"MergeLingPo", &MergeLingPo},
  };
  return list;
}

// Binds the replies whose models exist, in the table's binding order.
void Mod_Player::registerHandlers(core::Data& data) {
  const auto player = data.player();
  data.registerDataCallback(Connect,
                            [player](const core::Reply& reply) { player->connect(reply.body); });
  data.registerDataCallback(Register, [player](const core::Reply& reply) {
    if (reply.values) player->registerRole(*reply.values);
  });
  data.registerDataCallback(GET_SCENE_INFO, [player](const core::Reply& reply) {
    if (reply.values) player->getSceneInfo(*reply.values);
  });
  const auto item = data.item();
  data.registerDataCallback(NewItem,
                            [item](const core::Reply& reply) { item->newItem(reply.body); });
  data.registerDataCallback(DiscardItem,
                            [item](const core::Reply& reply) { item->delItem(reply.body); });
  data.registerDataCallback(UseItem,
                            [item](const core::Reply& reply) { item->UpdateItem(reply.body); });
  data.registerDataCallback(MoveItem,
                            [item](const core::Reply& reply) { item->SwapItem(reply.body); });
  data.registerDataCallback(
      ItemPostionChange, [item](const core::Reply& reply) { item->ItemPostionChange(reply.body); });
  data.registerDataCallback(RequestSortItem,
                            [item](const core::Reply& reply) { item->SortItem(reply.body); });
}

}  // namespace character
