#pragma once

#include "core/protocols/ActionRecord.h"
#include "core/protocols/DataUtils.h"

namespace core {
class Data;
}  // namespace core

namespace timedevent {

// The table of module 10; its records come with its features.
class Mod_Boss {
 public:
  static constexpr const char* NAME = "Mod_Boss";
  static constexpr int MODULE = 10;

  // Push 118, a boss's life: boss, table id, hit points, maximum, family (not read). Shared
  // with the family war's guardians, whose reader runs after this one.
  static inline const core::ActionRecord get_world_boss_data{
      .protocol_res = 118, .ignore = true, .module = MODULE, .action = 1};
  // Revive at once for ingots (no fields); reply or push 904 is the own death countdown in
  // seconds.
  static inline const core::ActionRecord PLAYER_DEATH_REBIRTH{
      .protocol_req = 905, .protocol_res = 904, .ignore = true, .module = MODULE, .action = 3};
  // The boss fight: object kind (0, a monster group) and the boss group's id as lowercase
  // hexadecimal text. Shares request 400 and reply 401 with the mission fight and is bound after
  // it; its reader acts only while the boss battle launcher waits for a report.
  static inline const core::ActionRecord fight_world_boss{
      .protocol_req = 400,
      .protocol_res = 401,
      .ignore = true,
      .module = MODULE,
      .action = 12,
      .request = {core::DataUtils::ByteUtil, core::DataUtils::GuidUtil}};
  // Push 925: the world-boss event opens (1) or closes, with its boss scene's id.
  static inline const core::ActionRecord ACTIVITY_SWITCH{
      .protocol_req = -1,
      .protocol_res = 925,
      .module = MODULE,
      .action = 20,
      .response = {core::DataUtils::IntUtil, core::DataUtils::IntUtil}};

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the replies to the handlers of the data root's models.
  static void registerHandlers(core::Data& data);
};

}  // namespace timedevent
