#pragma once

#include "core/protocols/ActionRecord.h"
#include "core/protocols/DataUtils.h"
#include "core/protocols/Protocol.h"

namespace core {
class Data;
}  // namespace core

namespace timedevent {

// The table of module 10, the world boss. Every reply but the event switch is read raw; the
// records without numbers are neither sent nor received.
class Mod_Boss {
 public:
  static constexpr const char* NAME = "Mod_Boss";
  static constexpr int MODULE = 10;

  // Result codes.
  static constexpr int ACTION_SUCCESS = 0;
  static constexpr int ACTION_FAILED = 1;
  static constexpr int NOT_BEGIN = 2;
  static constexpr int MISSION_OVER = 3;
  static constexpr int WORLD_BOSS_DEAD = 4;
  static constexpr int DEATH_STATUS = 5;
  static constexpr int NOT_ENOUGH_INGOT = 6;
  static constexpr int MAX_TIMES = 7;
  static constexpr int NOT_ENOUGH_SKILL = 8;
  static constexpr int COMBAT_LIMIT = 9;

  // Push 903: seconds to the start, seconds to the end, life, full life, level, last award.
  static inline const core::ActionRecord GET_BOSS_CD_TIME{
      .protocol_res = core::Protocol::REQ_BOSS_CD_TIME,
      .ignore = true,
      .module = MODULE,
      .action = 0};
  // Push 118, a boss's life: boss, table id, life, full life, family. Shared with the family
  // war's guardians, whose reader runs after this one.
  static inline const core::ActionRecord get_world_boss_data{
      .protocol_res = core::Protocol::REQ_BOSS_INFO_UPDATE,
      .ignore = true,
      .module = MODULE,
      .action = 1};
  // Push 901: the damage ranking (count, then name, damage, share, reward per row).
  static inline const core::ActionRecord get_defeat_record_list{
      .protocol_res = core::Protocol::REQ_BOSS_HURT_RANK,
      .ignore = true,
      .module = MODULE,
      .action = 2};
  // Revive at once for ingots (no fields); reply or push 904 is the own revive time in seconds.
  static inline const core::ActionRecord PLAYER_DEATH_REBIRTH{
      .protocol_req = core::Protocol::REQ_PLAYER_REBIRTH,
      .protocol_res = core::Protocol::REC_PLAYER_DEATHTIME,
      .ignore = true,
      .module = MODULE,
      .action = 3};
  static inline const core::ActionRecord clear_death_cd{
      .ignore = true, .module = MODULE, .action = 4};
  static inline const core::ActionRecord strengthen_combat{
      .ignore = true, .module = MODULE, .action = 5};
  static inline const core::ActionRecord super_reborn{
      .ignore = true, .module = MODULE, .action = 6};
  // Push 2021: another player's revive time (GUID, seconds).
  static inline const core::ActionRecord reset_death_cd{
      .protocol_res = 2021, .ignore = true, .module = MODULE, .action = 7};
  static inline const core::ActionRecord hurt_world_boss{
      .ignore = true, .module = MODULE, .action = 8};
  static inline const core::ActionRecord update_world_boss_position{
      .ignore = true, .module = MODULE, .action = 9};
  static inline const core::ActionRecord player_Fuhuo{
      .ignore = true, .module = MODULE, .action = 10};
  static inline const core::ActionRecord player_world_boss_buff{
      .ignore = true, .module = MODULE, .action = 11};
  // The boss fight: object kind (0, a monster group) and the boss group's id as lowercase
  // hexadecimal text. Shares request 400 and reply 401 with the mission fight and is bound after
  // it; its reader acts only while the boss battle launcher waits for a report.
  static inline const core::ActionRecord fight_world_boss{
      .protocol_req = 400,
      .protocol_res = core::Protocol::REQ_WAR_DATA,
      .ignore = true,
      .module = MODULE,
      .action = 12,
      .request = {core::DataUtils::ByteUtil, core::DataUtils::GuidUtil}};
  static inline const core::ActionRecord defeat_world_boss{
      .ignore = true, .module = MODULE, .action = 13};
  static inline const core::ActionRecord select_faction_boss_time{
      .ignore = true, .module = MODULE, .action = 14};
  static inline const core::ActionRecord faction_boss_time_list{
      .ignore = true, .module = MODULE, .action = 15};
  static inline const core::ActionRecord set_robot{.ignore = true, .module = MODULE, .action = 16};
  static inline const core::ActionRecord open_world_boss{
      .ignore = true, .module = MODULE, .action = 17};
  static inline const core::ActionRecord close_world_boss{
      .ignore = true, .module = MODULE, .action = 18};
  // Push 919: the own damage row (name, damage, share, reward).
  static inline const core::ActionRecord updateselfhurt{
      .protocol_res = core::Protocol::REQ_SELF_HURT_UPDATA,
      .ignore = true,
      .module = MODULE,
      .action = 19};
  // Push 925: the world-boss event opens (1) or closes, with its boss town's id.
  static inline const core::ActionRecord ACTIVITY_SWITCH{
      .protocol_res = core::Protocol::REQ_BOSS_ACTIVITY_SWITCH,
      .module = MODULE,
      .action = 20,
      .response = {core::DataUtils::IntUtil, core::DataUtils::IntUtil}};

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the replies to the handlers of the data root's models.
  static void registerHandlers(core::Data& data);
};

}  // namespace timedevent
