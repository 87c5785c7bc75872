#pragma once

#include "core/protocols/ActionRecord.h"
#include "core/protocols/DataUtils.h"

namespace core {
class Data;
}  // namespace core

namespace formation {

// The table of module 13, the pet duel. Request 402 carries every operation of the client
// (kind, from, GUID text, to, skill: 36 bytes); the line-up replies 403, the state push 404
// and the reports 410 reach the duel model raw.
class Mod_DanTiao {
 public:
  static constexpr const char* NAME = "Mod_DanTiao";
  static constexpr int MODULE = 13;

  static inline const core::TypeList REQUEST_FIELDS = {
      core::DataUtils::IntUtil, core::DataUtils::IntUtil, core::DataUtils::GuidUtil,
      core::DataUtils::IntUtil, core::DataUtils::IntUtil};

  // Line-up operations: every kind of DanTiaoEnum but the start of a run.
  static inline const core::ActionRecord SET_POSOTION{.protocol_req = 402,
                                                      .protocol_res = 403,
                                                      .ignore = true,
                                                      .module = MODULE,
                                                      .action = 0,
                                                      .request = REQUEST_FIELDS,
                                                      .response = REQUEST_FIELDS};
  // The duel state, pushed by the server; its query 409 is never sent.
  static inline const core::ActionRecord UPDATE{
      .protocol_req = 409, .protocol_res = 404, .ignore = true, .module = MODULE, .action = 1};
  // The start of a run (kind 3, the wave id in the from field): one report 410 per fight.
  static inline const core::ActionRecord WAR{.protocol_req = 402,
                                             .protocol_res = 410,
                                             .ignore = true,
                                             .module = MODULE,
                                             .action = 2,
                                             .request = REQUEST_FIELDS};
  // A slot opened or closed: slot index, open flag.
  static inline const core::ActionRecord OPEN_GRID{
      .protocol_res = 411,
      .module = MODULE,
      .action = 3,
      .response = {core::DataUtils::IntUtil, core::DataUtils::ByteUtil}};
  // New pets: the number of module 0's NewPet, whose reader runs first.
  static inline const core::ActionRecord ADD_PET{
      .protocol_res = 210, .ignore = true, .module = MODULE, .action = 4};

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the replies to the duel model's parsers.
  static void registerHandlers(core::Data& data);
};

}  // namespace formation
