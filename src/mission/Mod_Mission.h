#pragma once

#include "core/protocols/ActionRecord.h"

namespace core {
class Data;
}  // namespace core

namespace mission {

// The table of module 2: missions, the fight request that most features send and the saving of
// a battle report. Every reply is read raw by its model.
class Mod_Mission {
 public:
  static constexpr const char* NAME = "Mod_Mission";
  static constexpr int MODULE = 2;

  // Attack kinds of a battle action.
  static constexpr int SHORT_NORMAL_ATTACK = 0;  // the actor moves to its target
  static constexpr int LONG_NORMAL_ATTACK = 1;   // from the actor's station
  static constexpr int SHORT_BACK_ATTACK = 2;    // the back-attack effect, then as kind 0
  static constexpr int LONG_BACK_ATTACK = 3;     // the back-attack effect, then as kind 1
  static constexpr int SKILL_ATTACK = 4;
  static constexpr int NO_ATTACK = 5;
  static constexpr int SHORT_CONTI_ATTACK = 6;
  static constexpr int LONG_CONTI_ATTACK = 7;

  // Result codes: the create reply's success (the enter reply's 0 is stored as it), and codes
  // that no reply of this table gives.
  static constexpr int SUCCESS = 100;
  static constexpr int REFIGHT = 12;
  static constexpr int LESS_POWER = 16;
  static constexpr int PICKUP_SUCCESS = 17;
  static constexpr int PICKUP_FAILED = 18;
  static constexpr int REPICKUP = 19;
  // Mission grades A to E.
  static constexpr int SCORE_A = 1;
  static constexpr int SCORE_B = 2;
  static constexpr int SCORE_C = 3;
  static constexpr int SCORE_D = 4;
  static constexpr int SCORE_E = 5;

  // Mission kind (1 normal, 2 hero) and town id.
  static inline const core::ActionRecord Get_Mission_List{
      .protocol_req = 128,
      .protocol_res = 129,
      .ignore = true,
      .module = MODULE,
      .action = 0,
      .request = {core::DataUtils::IntUtil, core::DataUtils::IntUtil}};
  // Mission id and town id; shares reply 120 with the family war's scene preparation.
  static inline const core::ActionRecord Create_Mission{
      .protocol_req = 125,
      .protocol_res = 120,
      .ignore = true,
      .module = MODULE,
      .action = 1,
      .request = {core::DataUtils::IntUtil, core::DataUtils::IntUtil},
      .response = {core::DataUtils::IntUtil, core::DataUtils::IntUtil}};
  // Shares reply 103 with the town entry; its handler runs after the own player's.
  static inline const core::ActionRecord Enter_Mission{
      .protocol_req = 102,
      .protocol_res = 103,
      .ignore = true,
      .module = MODULE,
      .action = 2,
      .request = {core::DataUtils::IntUtil, core::DataUtils::FloatUtil, core::DataUtils::FloatUtil},
      .response = {core::DataUtils::ByteUtil, core::DataUtils::IntUtil, core::DataUtils::FloatUtil,
                   core::DataUtils::FloatUtil, core::DataUtils::IntUtil}};
  // Shares reply 127 (town id, x, y) with leaving the family city.
  static inline const core::ActionRecord Leave_Mission{
      .protocol_req = 126,
      .protocol_res = 127,
      .ignore = true,
      .module = MODULE,
      .action = 3,
      .response = {core::DataUtils::IntUtil, core::DataUtils::FloatUtil,
                   core::DataUtils::FloatUtil}};
  // The battle request: object kind (0 a monster group, 1 a player) and the opponent's id (a
  // group's id as lowercase hexadecimal digits, a player's GUID). Reply 401 is a battle report,
  // shared with the world boss's fight.
  static inline const core::ActionRecord Fight_Monster{
      .protocol_req = 400,
      .protocol_res = 401,
      .ignore = true,
      .module = MODULE,
      .action = 4,
      .request = {core::DataUtils::ByteUtil, core::DataUtils::GuidUtil}};
  // The pass reward: passed flag, score, grade and gift box id (the list is not read).
  static inline const core::ActionRecord GET_MISSION_PASS_REWAED{
      .protocol_res = 521,
      .ignore = true,
      .module = MODULE,
      .action = 5,
      .response = {core::DataUtils::IntUtil, core::DataUtils::IntUtil, core::DataUtils::IntUtil,
                   core::DataUtils::list({core::DataUtils::IntUtil, core::DataUtils::IntUtil,
                                          core::DataUtils::IntUtil, core::DataUtils::IntUtil,
                                          core::DataUtils::IntUtil})}};
  // Box id and 1; the box's contents come as reply 235.
  static inline const core::ActionRecord CHOOSE_REWARD{
      .protocol_req = 234,
      .ignore = true,
      .module = MODULE,
      .action = 6,
      .request = {core::DataUtils::IntUtil, core::DataUtils::ByteUtil}};
  // The contents of any opened reward box.
  static inline const core::ActionRecord SHOW_REWARD{
      .protocol_res = 235, .ignore = true, .module = MODULE, .action = 7};
  // Town id and mission id (-1: every hero mission of the town). Shares action 8 with
  // SaveReport, so each holds the other back for the repeat guard's time.
  static inline const core::ActionRecord Refresh_Hero_Mission{
      .protocol_req = 144,
      .ignore = true,
      .module = MODULE,
      .action = 8,
      .request = {core::DataUtils::IntUtil, core::DataUtils::IntUtil}};
  // The report's share label and share data, 128 and 260 bytes as the sender cut them.
  static inline const core::ActionRecord SaveReport{
      .protocol_req = 968,
      .ignore = true,
      .module = MODULE,
      .action = 8,
      .request = {core::DataUtils::MultiByteUtil, core::DataUtils::MultiByteUtil}};

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the replies to the handlers of the data root's models.
  static void registerHandlers(core::Data& data);
};

}  // namespace mission
