#pragma once

#include "core/protocols/ActionRecord.h"
#include "core/protocols/Protocol.h"

namespace core {
class Data;
}  // namespace core

namespace character {

// The player module (0): login, scene entry, detail, items, pets, results and activities.
class Mod_Player {
 public:
  static constexpr const char* NAME = "Mod_Player";
  static constexpr int MODULE = 0;
  static constexpr int SERVER_CONNECT = 100;
  static constexpr int SUCCEED = 290;
  static constexpr int FIRST_TIME = 2;
  static constexpr int SAME_NAME = 288;
  static constexpr int ILLEGAL_NAME = 289;
  static constexpr int TOP_LIMIT = 287;
  static constexpr int UNKNOWN_ERROR = 286;
  static constexpr int FAILED = 1;

  static inline const core::ActionRecord Connect{
      SERVER_CONNECT,
      91,
      1,
      MODULE,
      0,
      {core::DataUtils::OPENIDUtil, core::DataUtils::IntUtil, core::DataUtils::GuidUtil,
       core::DataUtils::IntUtil, core::DataUtils::MultiByteUtil, core::DataUtils::MultiByteUtil},
      {core::DataUtils::OPENIDUtil, core::DataUtils::IntUtil, core::DataUtils::FloatUtil,
       core::DataUtils::FloatUtil}};
  static inline const core::ActionRecord Register{
      92,
      94,
      0,
      MODULE,
      50,
      {core::DataUtils::OPENIDUtil, core::DataUtils::ByteUtil, core::DataUtils::MultiByteUtil},
      {core::DataUtils::OPENIDUtil, core::DataUtils::IntUtil, core::DataUtils::IntUtil}};
  static inline const core::ActionRecord GET_SCENE_INFO{
      95,
      101,
      0,
      MODULE,
      51,
      {core::DataUtils::GuidUtil},
      {core::DataUtils::IntUtil, core::DataUtils::IntUtil, core::DataUtils::FloatUtil,
       core::DataUtils::FloatUtil}};
  static inline const core::ActionRecord Prepare_Enter_TOWN{
      102,
      103,
      0,
      MODULE,
      1,
      {core::DataUtils::IntUtil, core::DataUtils::FloatUtil, core::DataUtils::FloatUtil},
      {core::DataUtils::ByteUtil, core::DataUtils::IntUtil, core::DataUtils::FloatUtil,
       core::DataUtils::FloatUtil, core::DataUtils::IntUtil}};
  static inline const core::ActionRecord Server_Tick{1, -1, 1, MODULE, 3, {}, {}};
  static inline const core::ActionRecord get_other_player_info{-1, -1, 0, MODULE, 4, {}, {}};
  static inline const core::ActionRecord Get_Player_Detail{
      107, 105, 1, MODULE, 2, {core::DataUtils::GuidUtil, core::DataUtils::IntUtil}, {}};
  static inline const core::ActionRecord Get_OtherPlayer_Detail{
      107, 105, 1, MODULE, 5, {core::DataUtils::GuidUtil, core::DataUtils::IntUtil}, {}};
  static inline const core::ActionRecord NewItem{204, 201, 1, MODULE, 6, {core::DataUtils::IntUtil},
                                                 {}};
  static inline const core::ActionRecord DiscardItem{
      207, 202,
      1,   MODULE,
      7,   {core::DataUtils::ByteUtil, core::DataUtils::ByteUtil, core::DataUtils::GuidUtil},
      {}};
  static inline const core::ActionRecord UseItem{
      205,
      200,
      1,
      MODULE,
      8,
      {core::DataUtils::ByteUtil, core::DataUtils::ByteUtil, core::DataUtils::GuidUtil,
       core::DataUtils::GuidUtil, core::DataUtils::GuidUtil, core::DataUtils::IntUtil},
      {}};
  static inline const core::ActionRecord MoveItem{
      206,
      203,
      1,
      MODULE,
      9,
      {core::DataUtils::ByteUtil, core::DataUtils::ByteUtil, core::DataUtils::GuidUtil,
       core::DataUtils::ByteUtil, core::DataUtils::ByteUtil, core::DataUtils::GuidUtil,
       core::DataUtils::GuidUtil},
      {}};
  static inline const core::ActionRecord ItemPostionChange{-1, 208, 1, MODULE, 10, {}, {}};
  static inline const core::ActionRecord RequestSortItem{
      213, 214, 1, MODULE, 25, {core::DataUtils::IntUtil}, {}};
  static inline const core::ActionRecord OpenBox{
      212, -1, 1, MODULE, 26, {core::DataUtils::IntUtil, core::DataUtils::IntUtil}, {}};
  static inline const core::ActionRecord NewPet{
      209, 210, 1, MODULE, 11, {core::DataUtils::ByteUtil}, {}};
  static inline const core::ActionRecord Update_Pet_Data{-1, 116, 1, MODULE, 12, {}, {}};
  static inline const core::ActionRecord PetPostionChange{-1, 211, 1, MODULE, 13, {}, {}};
  static inline const core::ActionRecord PET_DELETE{-1, 600, 1, MODULE, 15, {}, {}};
  static inline const core::ActionRecord REFRESH_PET_POINT{
      core::Protocol::REQ_PET_REFRESH_POINT,
      -1,
      0,
      MODULE,
      52,
      {core::DataUtils::IntUtil, core::DataUtils::GuidUtil, core::DataUtils::IntUtil},
      {}};
  static inline const core::ActionRecord REQUEST_PET_FLY{
      216, -1, 1, MODULE, 68, {core::DataUtils::GuidUtil, core::DataUtils::IntUtil}, {}};
  static inline const core::ActionRecord UPDTE_PET_FLY_NUM_INFO{-1, 217, 1, MODULE, 69, {}, {}};
  static inline const core::ActionRecord EmbedLingShi{
      761,    -1, 0,
      MODULE, 54, {core::DataUtils::GuidUtil, core::DataUtils::IntUtil, core::DataUtils::IntUtil},
      {}};
  static inline const core::ActionRecord UnLoadLingShi{
      762, -1, 0, MODULE, 55, {core::DataUtils::GuidUtil, core::DataUtils::IntUtil}, {}};
  static inline const core::ActionRecord UpdataPetLingshi{-1, 763, 1, MODULE, 56, {}, {}};
  static inline const core::ActionRecord MergeLingshi{
      760,
      764,
      1,
      MODULE,
      57,
      {core::DataUtils::IntUtil, core::DataUtils::GuidUtil, core::DataUtils::IntUtil,
       core::DataUtils::IntUtil},
      {}};
  static inline const core::ActionRecord MergeLingPo{
      765, 766, 1, MODULE, 65, {core::DataUtils::IntUtil}, {}};
  static inline const core::ActionRecord OperatorResult{
      -1,
      130,
      1,
      MODULE,
      14,
      {},
      {core::DataUtils::list({core::DataUtils::IntUtil, core::DataUtils::IntUtil})}};
  static inline const core::ActionRecord BUY_POWER{137, -1, 1, MODULE, 16, {}, {}};
  static inline const core::ActionRecord START_PRACTICE{
      140, -1, 0, MODULE, 17, {core::DataUtils::IntUtil}, {}};
  static inline const core::ActionRecord UPDATE_PRACTICE{
      -1,
      141,
      0,
      MODULE,
      18,
      {core::DataUtils::IntUtil},
      {core::DataUtils::UintUtil, core::DataUtils::UintUtil}};
  static inline const core::ActionRecord ZHAO_CAI_ACTION{
      139, -1, 0, MODULE, 53, {core::DataUtils::IntUtil}, {}};
  static inline const core::ActionRecord System_Setting{
      core::Protocol::REQ_SYSTEM_SETTING, -1, 0, MODULE, 59, {core::DataUtils::IntUtil}, {}};
  static inline const core::ActionRecord VodaiAttr{
      -1, core::Protocol::RES_VODAI_ATTR, 1, MODULE, 60, {}, {}};
  static inline const core::ActionRecord USE_HP_CARD{
      -1, core::Protocol::RES_USE_HP_CARD, 1, MODULE, 61, {}, {}};
  static inline const core::ActionRecord RequestActiveValue{302, 303, 1, MODULE, 19, {}, {}};
  static inline const core::ActionRecord ReceiveAward{
      304, -1, 1, MODULE, 20, {core::DataUtils::ByteUtil, core::DataUtils::ByteUtil}, {}};
  static inline const core::ActionRecord OpenActiveShop{
      305, 134, 1, MODULE, 21, {core::DataUtils::IntUtil}, {}};
  static inline const core::ActionRecord MonthActiveValueChange{-1, 306, 1, MODULE, 22, {}, {}};
  static inline const core::ActionRecord ReceiveAwardInfo{-1, 307, 1, MODULE, 28, {}, {}};
  static inline const core::ActionRecord QueueUpdate{-1, 310, 1, MODULE, 23, {}, {}};
  static inline const core::ActionRecord QueueAccelerate{
      311, -1, 1, MODULE, 24, {core::DataUtils::IntUtil}, {}};
  static inline const core::ActionRecord QueueOpen{
      312, -1, 1, MODULE, 27, {core::DataUtils::IntUtil}, {}};
  static inline const core::ActionRecord Answer_Request{
      926, -1, 0, MODULE, 58, {core::DataUtils::IntUtil, core::DataUtils::IntUtil}, {}};
  static inline const core::ActionRecord TIME_ACTIVITY{
      -1, core::Protocol::RES_TIME_ACTIVITY, 1, MODULE, 62, {}, {}};
  static inline const core::ActionRecord TIME_ACTIVITY_UPDATE{
      -1, core::Protocol::RES_TIME_ACTIVITY_UPDATE, 1, MODULE, 63, {}, {}};
  static inline const core::ActionRecord REQ_TIME_ACTIVITY{
      core::Protocol::REQ_TIME_ACTIVITY, -1, 1, MODULE, 64, {}, {}};
  static inline const core::ActionRecord Activity_Open{-1, 932, 1, MODULE, 66, {}, {}};
  static inline const core::ActionRecord Activity_Close{-1, 933, 1, MODULE, 67, {}, {}};

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the replies to the handlers of the data root's models.
  static void registerHandlers(core::Data& data);
};

}  // namespace character
