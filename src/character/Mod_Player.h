/*
 * Describes the messages of the player module as constant records: which number a request is sent
 * under, which number answers it, and the field types in order. A value of -1 means that direction
 * has no number, so a record may be request-only, push-only or, in one case, neither. Records with
 * a response list can be delivered as decoded values; the rest are parsed from the body by their
 * handlers. Module and action together identify a record, since two records share the same
 * protocol numbers.
 */
#pragma once

#include "core/protocols/ActionRecord.h"
#include "core/protocols/Protocol.h"

namespace core {
// Declared only, because registerHandlers takes it by reference; the source file includes the full
// definition.
class Data;
}  // namespace core

namespace character {

// The player module (0): login, scene entry, detail, items, pets, results and activities.
class Mod_Player {
 public:
  static constexpr const char* NAME = "Mod_Player";
  // Every record below carries this module number. Actions use 0 to 28 and 50 to 69, each once,
  // though not in order of declaration, so look through all of them before choosing a new one; 70
  // is the first free number after the last block.
  static constexpr int MODULE = 0;
  // Serves as the request number of Connect. Changing it changes the message that opens the login
  // exchange.
  static constexpr int SERVER_CONNECT = 100;
  static constexpr int SUCCEED = 290;
  static constexpr int FIRST_TIME = 2;
  static constexpr int SAME_NAME = 288;
  static constexpr int ILLEGAL_NAME = 289;
  static constexpr int TOP_LIMIT = 287;
  static constexpr int UNKNOWN_ERROR = 286;
  static constexpr int FAILED = 1;

  // Sends six fields: open id, int, guid, int and two multibyte strings. The response list
  // describes four, but the bound handler reads the raw body, so a change in the reply layout has
  // to be made in PlayerData::connect as well.
  static inline const core::ActionRecord Connect{
      .protocol_req = SERVER_CONNECT,
      .protocol_res = 91,
      .ignore = true,
      .module = MODULE,
      .action = 0,
      .request = {core::DataUtils::OPENIDUtil, core::DataUtils::IntUtil, core::DataUtils::GuidUtil,
                  core::DataUtils::IntUtil, core::DataUtils::MultiByteUtil,
                  core::DataUtils::MultiByteUtil},
      .response = {core::DataUtils::OPENIDUtil, core::DataUtils::IntUtil,
                   core::DataUtils::FloatUtil, core::DataUtils::FloatUtil}};
  // Leaves ignore out, so the default of ActionRecord applies; the same holds for the other
  // records that do not set it. Its three response fields reach PlayerData::registerRole as
  // decoded values.
  static inline const core::ActionRecord Register{
      .protocol_req = 92,
      .protocol_res = 94,
      .module = MODULE,
      .action = 50,
      .request = {core::DataUtils::OPENIDUtil, core::DataUtils::ByteUtil,
                  core::DataUtils::MultiByteUtil},
      .response = {core::DataUtils::OPENIDUtil, core::DataUtils::IntUtil,
                   core::DataUtils::IntUtil}};
  // The reply is decoded as two ints and two floats before the handler runs, so the order here
  // must match the order in which PlayerData::getSceneInfo takes its values.
  static inline const core::ActionRecord GET_SCENE_INFO{
      .protocol_req = 95,
      .protocol_res = 101,
      .module = MODULE,
      .action = 51,
      .request = {core::DataUtils::GuidUtil},
      .response = {core::DataUtils::IntUtil, core::DataUtils::IntUtil, core::DataUtils::FloatUtil,
                   core::DataUtils::FloatUtil}};
  // The request is an int and two floats. The reply puts a byte in front of a similar int and
  // float pair and adds an int at the end, so the two layouts are not interchangeable.
  static inline const core::ActionRecord Prepare_Enter_TOWN{
      .protocol_req = 102,
      .protocol_res = 103,
      .module = MODULE,
      .action = 1,
      .request = {core::DataUtils::IntUtil, core::DataUtils::FloatUtil, core::DataUtils::FloatUtil},
      .response = {core::DataUtils::ByteUtil, core::DataUtils::IntUtil, core::DataUtils::FloatUtil,
                   core::DataUtils::FloatUtil, core::DataUtils::IntUtil}};
  // Carries no fields and names no reply, so nothing in this record lets a sender learn that the
  // tick arrived.
  static inline const core::ActionRecord Server_Tick{
      .protocol_req = 1, .protocol_res = -1, .ignore = true, .module = MODULE, .action = 3};
  // Both numbers are -1, so this record stands for no message on the wire. It is only a named
  // module and action pair, 0 and 4.
  static inline const core::ActionRecord get_other_player_info{
      .protocol_req = -1, .protocol_res = -1, .module = MODULE, .action = 4};
  // Reply 105 has no response list; the handler parses the body itself, since the attributes
  // present vary from one reply to the next.
  static inline const core::ActionRecord Get_Player_Detail{
      .protocol_req = 107,
      .protocol_res = 105,
      .ignore = true,
      .module = MODULE,
      .action = 2,
      .request = {core::DataUtils::GuidUtil, core::DataUtils::IntUtil}};
  // Same numbers and request fields as Get_Player_Detail; only the action differs, 5 against 2.
  // Code that tells the two apart has to use the action or the guid in the body, not the protocol
  // number.
  static inline const core::ActionRecord Get_OtherPlayer_Detail{
      .protocol_req = 107,
      .protocol_res = 105,
      .ignore = true,
      .module = MODULE,
      .action = 5,
      .request = {core::DataUtils::GuidUtil, core::DataUtils::IntUtil}};
  // Request and reply numbers in the item records do not run in parallel: 204 is answered by 201,
  // 205 by 200, 206 by 203 and 207 by 202. Neither can be computed from the other.
  static inline const core::ActionRecord NewItem{.protocol_req = 204,
                                                 .protocol_res = 201,
                                                 .ignore = true,
                                                 .module = MODULE,
                                                 .action = 6,
                                                 .request = {core::DataUtils::IntUtil}};
  // Two bytes and a guid. The same three fields also open the UseItem and MoveItem requests.
  static inline const core::ActionRecord DiscardItem{
      .protocol_req = 207,
      .protocol_res = 202,
      .ignore = true,
      .module = MODULE,
      .action = 7,
      .request = {core::DataUtils::ByteUtil, core::DataUtils::ByteUtil, core::DataUtils::GuidUtil}};
  // After the common byte, byte, guid start come two more guids and an int. All six fields are
  // declared, so a use that has no need of the later guids still has to supply something in their
  // places.
  static inline const core::ActionRecord UseItem{
      .protocol_req = 205,
      .protocol_res = 200,
      .ignore = true,
      .module = MODULE,
      .action = 8,
      .request = {core::DataUtils::ByteUtil, core::DataUtils::ByteUtil, core::DataUtils::GuidUtil,
                  core::DataUtils::GuidUtil, core::DataUtils::GuidUtil, core::DataUtils::IntUtil}};
  // The byte, byte, guid group appears twice in a row and a single guid closes the request, seven
  // fields in total. As both groups have the same types, exchanging them would still encode
  // without an error.
  static inline const core::ActionRecord MoveItem{
      .protocol_req = 206,
      .protocol_res = 203,
      .ignore = true,
      .module = MODULE,
      .action = 9,
      .request = {core::DataUtils::ByteUtil, core::DataUtils::ByteUtil, core::DataUtils::GuidUtil,
                  core::DataUtils::ByteUtil, core::DataUtils::ByteUtil, core::DataUtils::GuidUtil,
                  core::DataUtils::GuidUtil}};
  // A push without a request, so positions can change without this client having asked.
  static inline const core::ActionRecord ItemPostionChange{
      .protocol_req = -1, .protocol_res = 208, .ignore = true, .module = MODULE, .action = 10};
  static inline const core::ActionRecord RequestSortItem{.protocol_req = 213,
                                                         .protocol_res = 214,
                                                         .ignore = true,
                                                         .module = MODULE,
                                                         .action = 25,
                                                         .request = {core::DataUtils::IntUtil}};
  // Two ints go out and no reply number is named, unlike RequestSortItem, where 214 answers 213.
  static inline const core::ActionRecord OpenBox{
      .protocol_req = 212,
      .protocol_res = -1,
      .ignore = true,
      .module = MODULE,
      .action = 26,
      .request = {core::DataUtils::IntUtil, core::DataUtils::IntUtil}};
  // Asked for with one byte under 209 and answered by 210, which the pet model reads from the
  // body.
  static inline const core::ActionRecord NewPet{.protocol_req = 209,
                                                .protocol_res = 210,
                                                .ignore = true,
                                                .module = MODULE,
                                                .action = 11,
                                                .request = {core::DataUtils::ByteUtil}};
  static inline const core::ActionRecord Update_Pet_Data{
      .protocol_req = -1, .protocol_res = 116, .ignore = true, .module = MODULE, .action = 12};
  static inline const core::ActionRecord PetPostionChange{
      .protocol_req = -1, .protocol_res = 211, .ignore = true, .module = MODULE, .action = 13};
  static inline const core::ActionRecord PET_DELETE{
      .protocol_req = -1, .protocol_res = 600, .ignore = true, .module = MODULE, .action = 15};
  // The request number comes from core::Protocol, so it is changed there. Most records here write
  // their numbers as literals.
  static inline const core::ActionRecord REFRESH_PET_POINT{
      .protocol_req = core::Protocol::REQ_PET_REFRESH_POINT,
      .protocol_res = -1,
      .module = MODULE,
      .action = 52,
      .request = {core::DataUtils::IntUtil, core::DataUtils::GuidUtil, core::DataUtils::IntUtil}};
  // Request-only; the fly numbers come back through the separate push UPDTE_PET_FLY_NUM_INFO, 217.
  static inline const core::ActionRecord REQUEST_PET_FLY{
      .protocol_req = 216,
      .protocol_res = -1,
      .ignore = true,
      .module = MODULE,
      .action = 68,
      .request = {core::DataUtils::GuidUtil, core::DataUtils::IntUtil}};
  static inline const core::ActionRecord UPDTE_PET_FLY_NUM_INFO{
      .protocol_req = -1, .protocol_res = 217, .ignore = true, .module = MODULE, .action = 69};
  // A guid followed by two ints; UnLoadLingShi sends a guid and one int. Neither names a reply,
  // while UpdataPetLingshi brings pet data as push 763.
  static inline const core::ActionRecord EmbedLingShi{
      .protocol_req = 761,
      .protocol_res = -1,
      .module = MODULE,
      .action = 54,
      .request = {core::DataUtils::GuidUtil, core::DataUtils::IntUtil, core::DataUtils::IntUtil}};
  static inline const core::ActionRecord UnLoadLingShi{
      .protocol_req = 762,
      .protocol_res = -1,
      .module = MODULE,
      .action = 55,
      .request = {core::DataUtils::GuidUtil, core::DataUtils::IntUtil}};
  static inline const core::ActionRecord UpdataPetLingshi{
      .protocol_req = -1, .protocol_res = 763, .ignore = true, .module = MODULE, .action = 56};
  // Four fields with the guid in second place, not first as in EmbedLingShi. Reply 764 is read by
  // the pet model.
  static inline const core::ActionRecord MergeLingshi{
      .protocol_req = 760,
      .protocol_res = 764,
      .ignore = true,
      .module = MODULE,
      .action = 57,
      .request = {core::DataUtils::IntUtil, core::DataUtils::GuidUtil, core::DataUtils::IntUtil,
                  core::DataUtils::IntUtil}};
  // The int is the whole request. Reply 766 carries one of the LingPoEnum codes, where 0 means
  // success.
  static inline const core::ActionRecord MergeLingPo{.protocol_req = 765,
                                                     .protocol_res = 766,
                                                     .ignore = true,
                                                     .module = MODULE,
                                                     .action = 65,
                                                     .request = {core::DataUtils::IntUtil}};
  // A push shared by many operations. The response is one list type made of int pairs, not two
  // separate ints.
  static inline const core::ActionRecord OperatorResult{
      .protocol_req = -1,
      .protocol_res = 130,
      .ignore = true,
      .module = MODULE,
      .action = 14,
      .response = {core::DataUtils::list({core::DataUtils::IntUtil, core::DataUtils::IntUtil})}};
  static inline const core::ActionRecord BUY_POWER{
      .protocol_req = 137, .protocol_res = -1, .ignore = true, .module = MODULE, .action = 16};
  // Starts practice with one int and names no reply; the state follows in UPDATE_PRACTICE, 141.
  static inline const core::ActionRecord START_PRACTICE{.protocol_req = 140,
                                                        .protocol_res = -1,
                                                        .module = MODULE,
                                                        .action = 17,
                                                        .request = {core::DataUtils::IntUtil}};
  // The response list must stay at two unsigned ints in this order, because
  // PlayerData::updatePractice receives the decoded values and not the body.
  static inline const core::ActionRecord UPDATE_PRACTICE{
      .protocol_req = -1,
      .protocol_res = 141,
      .module = MODULE,
      .action = 18,
      .request = {core::DataUtils::IntUtil},
      .response = {core::DataUtils::UintUtil, core::DataUtils::UintUtil}};
  static inline const core::ActionRecord ZHAO_CAI_ACTION{.protocol_req = 139,
                                                         .protocol_res = -1,
                                                         .module = MODULE,
                                                         .action = 53,
                                                         .request = {core::DataUtils::IntUtil}};
  // Has no entry in Actions(), so it is used through the record itself and not by name.
  static inline const core::ActionRecord System_Setting{
      .protocol_req = core::Protocol::REQ_SYSTEM_SETTING,
      .protocol_res = -1,
      .module = MODULE,
      .action = 59,
      .request = {core::DataUtils::IntUtil}};
  // Push-only, with its reply number taken from core::Protocol. With no response list, the body
  // goes undecoded to PlayerData::updateVodaiAttr.
  static inline const core::ActionRecord VodaiAttr{.protocol_req = -1,
                                                   .protocol_res = core::Protocol::RES_VODAI_ATTR,
                                                   .ignore = true,
                                                   .module = MODULE,
                                                   .action = 60};
  static inline const core::ActionRecord USE_HP_CARD{
      .protocol_req = -1,
      .protocol_res = core::Protocol::RES_USE_HP_CARD,
      .ignore = true,
      .module = MODULE,
      .action = 61};
  // Request 302 carries no fields and is answered by 303.
  static inline const core::ActionRecord RequestActiveValue{
      .protocol_req = 302, .protocol_res = 303, .ignore = true, .module = MODULE, .action = 19};
  static inline const core::ActionRecord ReceiveAward{
      .protocol_req = 304,
      .protocol_res = -1,
      .ignore = true,
      .module = MODULE,
      .action = 20,
      .request = {core::DataUtils::ByteUtil, core::DataUtils::ByteUtil}};
  // The reply number, 134, lies far from the request's 305, so searching near a request number can
  // miss its answer.
  static inline const core::ActionRecord OpenActiveShop{.protocol_req = 305,
                                                        .protocol_res = 134,
                                                        .ignore = true,
                                                        .module = MODULE,
                                                        .action = 21,
                                                        .request = {core::DataUtils::IntUtil}};
  static inline const core::ActionRecord MonthActiveValueChange{
      .protocol_req = -1, .protocol_res = 306, .ignore = true, .module = MODULE, .action = 22};
  static inline const core::ActionRecord ReceiveAwardInfo{
      .protocol_req = -1, .protocol_res = 307, .ignore = true, .module = MODULE, .action = 28};
  // QueueUpdate is the push side of the queue; QueueAccelerate and QueueOpen each send one int and
  // name no reply.
  static inline const core::ActionRecord QueueUpdate{
      .protocol_req = -1, .protocol_res = 310, .ignore = true, .module = MODULE, .action = 23};
  static inline const core::ActionRecord QueueAccelerate{.protocol_req = 311,
                                                         .protocol_res = -1,
                                                         .ignore = true,
                                                         .module = MODULE,
                                                         .action = 24,
                                                         .request = {core::DataUtils::IntUtil}};
  static inline const core::ActionRecord QueueOpen{.protocol_req = 312,
                                                   .protocol_res = -1,
                                                   .ignore = true,
                                                   .module = MODULE,
                                                   .action = 27,
                                                   .request = {core::DataUtils::IntUtil}};
  // Request-only with two ints, and reached directly because the name list leaves it out.
  static inline const core::ActionRecord Answer_Request{
      .protocol_req = 926,
      .protocol_res = -1,
      .module = MODULE,
      .action = 58,
      .request = {core::DataUtils::IntUtil, core::DataUtils::IntUtil}};
  // The time activity messages are three records: this push, its update push and the field-less
  // REQ_TIME_ACTIVITY. The request names no reply, so no record ties it to either push.
  static inline const core::ActionRecord TIME_ACTIVITY{
      .protocol_req = -1,
      .protocol_res = core::Protocol::RES_TIME_ACTIVITY,
      .ignore = true,
      .module = MODULE,
      .action = 62};
  static inline const core::ActionRecord TIME_ACTIVITY_UPDATE{
      .protocol_req = -1,
      .protocol_res = core::Protocol::RES_TIME_ACTIVITY_UPDATE,
      .ignore = true,
      .module = MODULE,
      .action = 63};
  static inline const core::ActionRecord REQ_TIME_ACTIVITY{
      .protocol_req = core::Protocol::REQ_TIME_ACTIVITY,
      .protocol_res = -1,
      .ignore = true,
      .module = MODULE,
      .action = 64};
  // Opening and closing are separate pushes, 932 and 933, each bound to its own PlayerData method.
  static inline const core::ActionRecord Activity_Open{
      .protocol_req = -1, .protocol_res = 932, .ignore = true, .module = MODULE, .action = 66};
  static inline const core::ActionRecord Activity_Close{
      .protocol_req = -1, .protocol_res = 933, .ignore = true, .module = MODULE, .action = 67};

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the replies to the handlers of the data root's models.
  static void registerHandlers(core::Data& data);
};

}  // namespace character
