#pragma once

#include "core/protocols/ActionRecord.h"
#include "core/protocols/DataUtils.h"

namespace core {
class Data;
}  // namespace core

namespace familywar {

// The table of module 23, the family war. Every reply is read raw by FamilyWarData.
class Mod_FamilyWar {
 public:
  static constexpr const char* NAME = "Mod_FamilyWar";
  static constexpr int MODULE = 23;

  // The war scene's preparation: the town id twice. Shares request 125 and reply 120 (result,
  // server scene id) with the mission's creation and is bound after it.
  static inline const core::ActionRecord PREPARE_ENTER_SCENE{
      .protocol_req = 125,
      .protocol_res = 120,
      .ignore = true,
      .module = MODULE,
      .action = 0,
      .request = {core::DataUtils::IntUtil, core::DataUtils::IntUtil},
      .response = {core::DataUtils::IntUtil, core::DataUtils::IntUtil}};
  // The server scene id; reply 154 names the left and the right family.
  static inline const core::ActionRecord FAMILY_LIST{.protocol_req = 153,
                                                     .protocol_res = 154,
                                                     .ignore = true,
                                                     .module = MODULE,
                                                     .action = 1,
                                                     .request = {core::DataUtils::IntUtil}};
  // Push 118 of a guardian: boss, table id, hit points, maximum, family. Shared with the world
  // boss's push and bound after it.
  static inline const core::ActionRecord BOSS_INFO{
      .protocol_res = 118, .ignore = true, .module = MODULE, .action = 2};
  // Push 783: seconds until the war starts, seconds of war left.
  static inline const core::ActionRecord WAR_TIME{
      .protocol_res = 783, .ignore = true, .module = MODULE, .action = 3};
  // Push 148: the reward text, 256 bytes.
  static inline const core::ActionRecord FAMILY_WAR_REWARD{
      .protocol_res = 148, .ignore = true, .module = MODULE, .action = 4};
  // Push 149, the bracket: has-bet byte, phase, count, then the families.
  static inline const core::ActionRecord FAMILY_WAR_BETTING_INFO{
      .protocol_res = 149, .ignore = true, .module = MODULE, .action = 5};
  // The two families of a pair; reply 151 describes both with their stakes.
  static inline const core::ActionRecord FAMILY_WAR_VIEW_GUESS_INFO{
      .protocol_req = 150,
      .protocol_res = 151,
      .ignore = true,
      .module = MODULE,
      .action = 6,
      .request = {core::DataUtils::GuidUtil, core::DataUtils::GuidUtil}};
  // A bet: the chosen family, the currency (0 silver, 1 ingots), the amount. No reply.
  static inline const core::ActionRecord FAMILY_WAR_GUESS{
      .protocol_req = 152,
      .ignore = true,
      .module = MODULE,
      .action = 7,
      .request = {core::DataUtils::GuidUtil, core::DataUtils::ByteUtil, core::DataUtils::IntUtil}};
  // No fields; reply 158 (activity state, seconds left) also comes unasked.
  static inline const core::ActionRecord FAMILY_WAR_ACT_CLICK{
      .protocol_req = 157, .protocol_res = 158, .ignore = true, .module = MODULE, .action = 8};
  // The war operation (an int32 flag of FamilyWarActivityEnum); reply 160 carries a family
  // result code.
  static inline const core::ActionRecord FAMILY_WAR_OPERATE{.protocol_req = 159,
                                                            .protocol_res = 160,
                                                            .ignore = true,
                                                            .module = MODULE,
                                                            .action = 9,
                                                            .request = {core::DataUtils::IntUtil}};
  // The own player's GUID; reply 176 is the player's bet of the current round.
  static inline const core::ActionRecord FAMILY_WAR_RECORD{.protocol_req = 175,
                                                           .protocol_res = 176,
                                                           .ignore = true,
                                                           .module = MODULE,
                                                           .action = 10,
                                                           .request = {core::DataUtils::GuidUtil}};

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the replies to the readers of the war model, in the records' order.
  static void registerHandlers(core::Data& data);
};

}  // namespace familywar
