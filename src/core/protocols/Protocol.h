#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/protocols/ActionRecord.h"
#include "core/protocols/Value.h"
#include "platform/core/ByteArray.h"

namespace core {

// A request whose values don't fit its record; the message names the record.
class ProtocolError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A reply body shorter than its record's response types.
class DecodeError : public platform::EndOfDataError {};

// The field codec, the record look-up and the shared request and reply numbers.
class Protocol {
 public:
  static constexpr int DEFAULT = -1;
  static constexpr int REQ_WAR_DATA = 401;
  static constexpr int REQ_CHAT_SEND_CHAT = 800;
  static constexpr int REQ_MISSION_PASS_REWARD = 521;
  static constexpr int REQ_MISSION_CHOOSE_REWARD = 234;
  static constexpr int REQ_MISSION_SHOW_REWARD = 235;
  static constexpr int REQ_BOSS_INFO_UPDATE = 118;
  static constexpr int REQ_BOSS_HURT_RANK = 901;
  static constexpr int REQ_BOSS_CD_TIME = 903;
  static constexpr int REC_PLAYER_DEATHTIME = 904;
  static constexpr int REQ_PLAYER_REBIRTH = 905;
  static constexpr int REQ_SELF_HURT_UPDATA = 919;
  static constexpr int REQ_TAKE_BIBLE_OPEN = 906;
  static constexpr int REQ_TAKE_BIBLE_GET_PLAYERS = 908;
  static constexpr int REQ_TAKE_BIBLE_ROLE = 909;
  static constexpr int REQ_TAKE_BIBLE_ROLE_REFRESH = 910;
  static constexpr int REQ_TAKE_BIBLE_START = 911;
  static constexpr int REQ_TAKE_BIBLE_ADD_PLAYER = 913;
  static constexpr int REQ_TAKE_BIBLE_ROB_PLAYER = 916;
  static constexpr int REQ_DAN_TIAO_SET_POSITION = 402;
  static constexpr int REQ_DAN_TIAO_UPDATE_POSITION = 403;
  static constexpr int REQ_DAN_TIAO_UPDATE_DATA = 404;
  static constexpr int REQ_DAN_TIAO_GET_CONFIG = 409;
  static constexpr int REQ_DAN_TIAO_WAR_DATA = 410;
  static constexpr int REQ_DAN_TIAO_OPEN_CELL = 411;
  static constexpr int REQ_DAN_TIAO_ADD_PET = 210;
  static constexpr int REQ_SUPER_SPORT_OPEN = 952;
  static constexpr int REQ_SUPER_SPORT_INFO = 954;
  static constexpr int REQ_SUPER_SPORT_CHALLENGE = 955;
  static constexpr int REQ_SUPER_SPORT_OPERATE = 961;
  static constexpr int REQ_SUPER_SPORT_GET_RANK_LIST = 964;
  static constexpr int REQ_SUPER_SPORT_UPDATE_RANK_LIST = 965;
  static constexpr int REQ_SUPER_SPORT_VIEW_REPORT = 966;
  static constexpr int REQ_SUPER_SPORT_SAVE_REPORT = 968;
  static constexpr int RES_SUPER_SPORT_CLEAR_CD = 970;
  static constexpr int REC_FUNCTION_OPEN = 1000;
  static constexpr int REC_TIP_OPEN = 1001;
  static constexpr int REQ_TIP_OPENED = 1002;
  static constexpr int RES_TIP_ITEM_GET = 308;
  static constexpr int REQ_TOWER_GET_INFO = 407;
  static constexpr int RES_TOWER_UPDATE_INFO = 408;
  static constexpr int RES_TOWER_WAR_REPORT = 412;
  static constexpr int REQ_PET_REFRESH_POINT = 236;
  static constexpr int REQ_BOSS_ACTIVITY_SWITCH = 925;
  static constexpr int REQ_GET_ITEM_LINK = 145;
  static constexpr int REQ_UPDATE_ITEM_LINK = 146;
  static constexpr int REQ_LEAVE_FAMILY_CITY = 779;
  static constexpr int REQ_ENTER_FAMILY_WAR_SCENE = 147;
  static constexpr int RES_FAMILY_WAR_REWARD = 148;
  static constexpr int RES_FAMILY_INCENSE_TIMES = 522;
  static constexpr int REQ_PRE_ENTER_SCENE = 125;
  static constexpr int RES_PRE_ENTER_SCENE = 120;
  static constexpr int REQ_FAMILY_SCENE_ID = 153;
  static constexpr int RES_GET_FAMILY_LIST = 154;
  static constexpr int RES_FAMILY_WAR_TIME = 783;
  static constexpr int RES_BETTING_INFO = 149;
  static constexpr int REQ_VIEW_GUESS = 150;
  static constexpr int RES_GUESS_INFO = 151;
  static constexpr int REQ_GUESS_RESULT = 152;
  static constexpr int REQ_FAMILY_WAR_ACT_CLICK = 157;
  static constexpr int RES_FAMILY_WAR_STATE = 158;
  static constexpr int REQ_FAMILY_WAR_OPERATE = 159;
  static constexpr int RES_FAMILY_WAR_OPERATE_RESULT = 160;
  static constexpr int REQ_FAMILY_WAR_RECORD = 175;
  static constexpr int RES_FAMILY_WAR_RECORD = 176;
  static constexpr int REQ_SYSTEM_SETTING = 161;
  static constexpr int RES_VODAI_ATTR = 237;
  static constexpr int RES_USE_HP_CARD = 473;
  static constexpr int RES_TIME_ACTIVITY = 929;
  static constexpr int RES_TIME_ACTIVITY_UPDATE = 930;
  static constexpr int REQ_TIME_ACTIVITY = 931;

  // Registers no table; kept for the start-up order.
  static void init() {}

  // Reads the fields of `data` from the buffer's position on; a short body throws DecodeError.
  static ValueList analyze(platform::ByteArray& buffer, const TypeList& data);
  // Appends the values with their types; a wrong value count throws ProtocolError and
  // writes nothing.
  static void synthesize(const ValueList& data, const TypeList& dataFormat,
                         platform::ByteArray& buffer);
  static std::string readGUID(platform::ByteArray& buffer);

  // The module-action key, e.g. "0-3".
  static std::string concat(int module, int action);
  // The first record of the module's `Actions` with that action; null when none.
  static const ActionRecord* lookupProtocol(int module, int action);
  // "Mod_Player(module:0), Server_Tick(action:3)" for the listed record owning this very
  // request list; empty when none does.
  static std::string getProtocolDescription(const TypeList& data);
  // The same for a record, or "request 927 (module:25, action:0)" for one its table does not
  // list by name.
  static std::string describeRequest(const ActionRecord& record);

  // --- A set of module-action keys kept for the tables; sending and routing don't read it.
  static void addWired(int module, int action);
  static void removeWired(int module, int action);
  // Whether the key is in the set.
  static bool keepAlive(int module, int action);
  // Always the empty list.
  static ActionList find(int module, int action);
};

}  // namespace core
