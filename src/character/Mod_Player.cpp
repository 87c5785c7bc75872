/*
 * Names the player module's records for lookup and connects incoming replies to the own player,
 * inspected player and pet models. Each binding is a small callback that holds its model and
 * passes on either the raw body or the values already decoded from the record's response list.
 * Replies reach the models only after registerHandlers has run, and binding order matters because
 * other features add theirs afterwards.
 */
#include "character/Mod_Player.h"

#include "character/OtherPlayerData.h"
#include "character/PetData.h"
#include "character/PlayerData.h"
#include "core/mvc/connection/Data.h"

namespace character {

const core::ActionList& Mod_Player::Actions() {
  // Created once, on the first call, and shared by all callers. Six records of the header are
  // absent: System_Setting, USE_HP_CARD, Answer_Request, REQ_TIME_ACTIVITY, Activity_Open and
  // Activity_Close. Adding a record to the header does not add it here.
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
      {"REQUEST_PET_FLY", &REQUEST_PET_FLY},
      {"UPDTE_PET_FLY_NUM_INFO", &UPDTE_PET_FLY_NUM_INFO},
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

// Binds the replies of the player's own models, in the table's binding order; the features
// bind theirs after these (the assembly's table list).
void Mod_Player::registerHandlers(core::Data& data) {
  // Fetched once and copied into each callback below, so the callbacks do not go back to the data
  // root when a reply arrives.
  const auto player = data.player();
  data.registerDataCallback(Connect,
                            [player](const core::Reply& reply) { player->connect(reply.body); });
  // Register declares a response list, so its handler takes decoded values. The test skips the
  // reply when there are none, since dereferencing an empty pointer would be undefined.
  data.registerDataCallback(Register, [player](const core::Reply& reply) {
    if (reply.values) player->registerRole(*reply.values);
  });
  data.registerDataCallback(GET_SCENE_INFO, [player](const core::Reply& reply) {
    if (reply.values) player->getSceneInfo(*reply.values);
  });
  // The claim is tested when the reply arrives, not when the callback is bound. Once town entry
  // has been claimed elsewhere, this callback leaves the body unread.
  data.registerDataCallback(Prepare_Enter_TOWN, [player](const core::Reply& reply) {
    if (!player->townEntryClaimed()) player->prepareEnterTown(reply.body);
  });
  data.registerDataCallback(Get_Player_Detail, [player](const core::Reply& reply) {
    player->getPlayerDetailInfo(reply.body);
  });
  // Returned as a shared pointer and captured by value, so the stored callback keeps the inspected
  // player's model alive.
  const auto otherPlayer = data.otherPlayer();
  // Uses the same protocol numbers as Get_Player_Detail, 107 and 105, with action 5 instead of 2.
  // The handler compares the guid in the body with the own player's, so own details are not
  // written into the inspected player's record.
  data.registerDataCallback(Get_OtherPlayer_Detail, [otherPlayer](const core::Reply& reply) {
    otherPlayer->getPlayerDetailInfo(reply.body);
  });
  // The pet model serves seven bindings: new pet, data, position, deletion and the three lingshi
  // and LingPo replies.
  const auto pet = data.Pet();
  data.registerDataCallback(NewPet, [pet](const core::Reply& reply) { pet->newPet(reply.body); });
  data.registerDataCallback(Update_Pet_Data,
                            [pet](const core::Reply& reply) { pet->updatePetData(reply.body); });
  data.registerDataCallback(PetPostionChange,
                            [pet](const core::Reply& reply) { pet->updatePetPos(reply.body); });
  // OperatorResult declares a response list too, yet the handler receives the raw body and does
  // its own reading.
  data.registerDataCallback(
      OperatorResult, [player](const core::Reply& reply) { player->OnOperatorResult(reply.body); });
  data.registerDataCallback(PET_DELETE,
                            [pet](const core::Reply& reply) { pet->freePet(reply.body); });
  // The two unsigned ints of the response list arrive as values; without them the practice state
  // is left as it was.
  data.registerDataCallback(UPDATE_PRACTICE, [player](const core::Reply& reply) {
    if (reply.values) player->updatePractice(*reply.values);
  });
  // Bound directly through the record, so the missing entry in Actions() has no effect on this
  // binding.
  data.registerDataCallback(
      Activity_Open, [player](const core::Reply& reply) { player->activityOpen(reply.body); });
  data.registerDataCallback(
      Activity_Close, [player](const core::Reply& reply) { player->activityClose(reply.body); });
  data.registerDataCallback(UpdataPetLingshi,
                            [pet](const core::Reply& reply) { pet->UpdataPetLingshi(reply.body); });
  data.registerDataCallback(MergeLingshi,
                            [pet](const core::Reply& reply) { pet->MergeLingshi(reply.body); });
  data.registerDataCallback(
      VodaiAttr, [player](const core::Reply& reply) { player->updateVodaiAttr(reply.body); });
  data.registerDataCallback(MergeLingPo,
                            [pet](const core::Reply& reply) { pet->MergeLingPo(reply.body); });
  // Goes to the own player's model and not to the pet model, although the record is about pets.
  data.registerDataCallback(UPDTE_PET_FLY_NUM_INFO, [player](const core::Reply& reply) {
    player->updatePetFlyNumInfo(reply.body);
  });
}

}  // namespace character
