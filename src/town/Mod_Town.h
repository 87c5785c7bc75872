/*
 * Describes the town module's messages as constant records, each pairing request and reply numbers
 * with the formats of their fields. Mod_Town.cpp binds handlers to these records, and most of
 * those handlers parse the raw body themselves. Within the module the action numbers 0 to 4 tell
 * the records apart, so a new record needs a number of its own.
 */
#pragma once

#include "core/protocols/ActionRecord.h"
#include "core/protocols/Protocol.h"

namespace core {
class Data;
}  // namespace core

namespace town {

// The town module (1): scene players, walking and leaving the family city.
class Mod_Town {
 public:
  static constexpr const char* NAME = "Mod_Town";
  static constexpr int MODULE = 1;
  static constexpr int SUCCESS = 0;
  static constexpr int FAILED = 1;
  static constexpr int FULL = 2;
  static constexpr int NOT_ENOUGH_INGOT = 3;

  // Asks for one scene player by GUID. Reply 104 opens with the GUID and carries the attributes
  // that PlayerBaseAttrEnum numbers by mask bit, so it has no fixed response format here.
  static inline const core::ActionRecord RequestBaseAttr{.protocol_req = 106,
                                                         .protocol_res = 104,
                                                         .ignore = true,
                                                         .module = MODULE,
                                                         .action = 0,
                                                         .request = {core::DataUtils::GuidUtil}};
  // A call passes five values in this order: one byte, then four floats.
  static inline const core::ActionRecord Move_To{
      .protocol_req = 121,
      .protocol_res = 122,
      .ignore = true,
      .module = MODULE,
      .action = 1,
      .request = {core::DataUtils::ByteUtil, core::DataUtils::FloatUtil, core::DataUtils::FloatUtil,
                  core::DataUtils::FloatUtil, core::DataUtils::FloatUtil}};
  static inline const core::ActionRecord Leave_Town{.protocol_req = -1,
                                                    .protocol_res = -1,
                                                    .module = MODULE,
                                                    .action = 2,
                                                    .response = {core::DataUtils::IntUtil}};
  // Its handler depends on the response format: it reads the GUID as the first decoded value.
  static inline const core::ActionRecord RemovePlayer{.protocol_req = 0,
                                                      .protocol_res = 117,
                                                      .module = MODULE,
                                                      .action = 3,
                                                      .response = {core::DataUtils::GuidUtil}};
  // Although a response format is given, the bound handler passes the raw body to the player
  // model, so a change of layout has to be made in that reader too.
  static inline const core::ActionRecord LeaveFamilyCity{
      .protocol_req = core::Protocol::REQ_LEAVE_FAMILY_CITY,
      .protocol_res = 127,
      .ignore = true,
      .module = MODULE,
      .action = 4,
      .response = {core::DataUtils::IntUtil, core::DataUtils::FloatUtil,
                   core::DataUtils::FloatUtil}};

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the replies to the handlers of the data root's models.
  static void registerHandlers(core::Data& data);
};

}  // namespace town
