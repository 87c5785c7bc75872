/*
 * Describes the messages of the home module as constant records, one per action. Each record pairs
 * a request number with a reply number, -1 standing for a direction the action does not have, and
 * lists the request's field types in order. Recruiting, deployment, technology, market, robot,
 * tree and pool each split into a request-only _ACTION record and a push-only _UPDATE record.
 * Creating a home, farm work, entering a building, building actions and upgrades instead share
 * result 751.
 */
#pragma once

#include "core/protocols/ActionRecord.h"

namespace core {
// Data appears below only as a reference parameter, so this declaration is enough and users of the
// records need not include the data root.
class Data;
}  // namespace core

namespace character {

// The home module (6): farm, buildings, recruiting, research, market and experience pool.
class Mod_Home {
 public:
  static constexpr const char* NAME = "Mod_Home";
  // Repeated in the module field of every record below. The action field tells the records apart:
  // it runs from 0 to 27 with no gap or repeat, so the next free action is 28.
  static constexpr int MODULE = 6;

  // Being inline, each record is a single object with one address across all source files, which
  // lets Actions() refer to records by address. Designated initialisers must follow the member
  // order of ActionRecord, and members left out, such as request here, keep their defaults.
  static inline const core::ActionRecord SHOW_HOME{
      .protocol_req = -1, .protocol_res = 550, .ignore = true, .module = MODULE, .action = 0};
  static inline const core::ActionRecord CREATE_HOME{.protocol_req = 551,
                                                     .protocol_res = 751,
                                                     .ignore = true,
                                                     .module = MODULE,
                                                     .action = 1,
                                                     .request = {core::DataUtils::IntUtil}};
  // Has a reply number of its own, 557, unlike the requests answered through 751. The guid is the
  // only field sent.
  static inline const core::ActionRecord ENTER_HOME{.protocol_req = 554,
                                                    .protocol_res = 557,
                                                    .ignore = true,
                                                    .module = MODULE,
                                                    .action = 2,
                                                    .request = {core::DataUtils::GuidUtil}};
  static inline const core::ActionRecord UPDATE_BUILDING_LIST{
      .protocol_req = -1, .protocol_res = 558, .ignore = true, .module = MODULE, .action = 3};
  static inline const core::ActionRecord GET_FARM_INFO{
      .protocol_req = -1, .protocol_res = 560, .ignore = true, .module = MODULE, .action = 4};
  static inline const core::ActionRecord GET_FRIEND_LIST{
      .protocol_req = -1, .protocol_res = 562, .ignore = true, .module = MODULE, .action = 5};
  // The four ints sit inside one list type, so the request has a single top-level field.
  // BUILDING_ACTION, in contrast, declares its two ints as separate fields.
  static inline const core::ActionRecord FARM_ACTION{
      .protocol_req = 581,
      .protocol_res = 751,
      .ignore = true,
      .module = MODULE,
      .action = 6,
      .request = {core::DataUtils::list({core::DataUtils::IntUtil, core::DataUtils::IntUtil,
                                         core::DataUtils::IntUtil, core::DataUtils::IntUtil})}};
  // The push-only view of result 751. The number alone does not say which of the requests sharing
  // it was answered.
  static inline const core::ActionRecord HOME_ACTION_RESULT{
      .protocol_req = -1, .protocol_res = 751, .ignore = true, .module = MODULE, .action = 7};
  // The first field is a building class from HomeConst and the second a guid. Entering the market,
  // for example, sends 8 followed by the guid.
  static inline const core::ActionRecord ENTER_BUILDING{
      .protocol_req = 579,
      .protocol_res = 751,
      .ignore = true,
      .module = MODULE,
      .action = 8,
      .request = {core::DataUtils::IntUtil, core::DataUtils::GuidUtil}};
  static inline const core::ActionRecord BUILDING_ACTION{
      .protocol_req = 573,
      .protocol_res = 751,
      .ignore = true,
      .module = MODULE,
      .action = 9,
      .request = {core::DataUtils::IntUtil, core::DataUtils::IntUtil}};
  // Six fields of mixed width: two ints, an unsigned byte, a guid, an int and a byte. Swapping two
  // of them shifts the bytes that follow, so arguments must keep this order.
  static inline const core::ActionRecord UPGRADE_ACTION{
      .protocol_req = 587,
      .protocol_res = 751,
      .ignore = true,
      .module = MODULE,
      .action = 10,
      .request = {core::DataUtils::IntUtil, core::DataUtils::IntUtil, core::DataUtils::UbyteUtil,
                  core::DataUtils::GuidUtil, core::DataUtils::IntUtil, core::DataUtils::ByteUtil}};
  static inline const core::ActionRecord PET_RECRUIT_UPDATE{
      .protocol_req = -1, .protocol_res = 598, .ignore = true, .module = MODULE, .action = 11};
  // One list type again wraps the fields, here three ints with a guid last. No reply number is
  // named; recruiting state arrives as push 598.
  static inline const core::ActionRecord PET_RECRUIT_ACTION{
      .protocol_req = 594,
      .protocol_res = -1,
      .ignore = true,
      .module = MODULE,
      .action = 12,
      .request = {core::DataUtils::list({core::DataUtils::IntUtil, core::DataUtils::IntUtil,
                                         core::DataUtils::IntUtil, core::DataUtils::GuidUtil})}};
  static inline const core::ActionRecord DEPLOY_UPDATE{
      .protocol_req = -1, .protocol_res = 613, .ignore = true, .module = MODULE, .action = 13};
  // Request 606 names no reply; DEPLOY_UPDATE carries 613 as a push of its own.
  static inline const core::ActionRecord DEPLOY_ACTION{
      .protocol_req = 606,
      .protocol_res = -1,
      .ignore = true,
      .module = MODULE,
      .action = 14,
      .request = {core::DataUtils::IntUtil, core::DataUtils::IntUtil}};
  static inline const core::ActionRecord TECHNOLOGY_UPDATE{
      .protocol_req = -1, .protocol_res = 611, .ignore = true, .module = MODULE, .action = 15};
  static inline const core::ActionRecord TECHNOLOGY_ACTION{
      .protocol_req = 608,
      .protocol_res = -1,
      .ignore = true,
      .module = MODULE,
      .action = 16,
      .request = {core::DataUtils::IntUtil, core::DataUtils::IntUtil}};
  static inline const core::ActionRecord MARKET_UPDATE{
      .protocol_req = -1, .protocol_res = 616, .ignore = true, .module = MODULE, .action = 17};
  // Ten separate fields, all ints except the fifth, which is a float. An argument added or dropped
  // before it would put an int where the float belongs.
  static inline const core::ActionRecord MARKET_ACTION{
      .protocol_req = 614,
      .protocol_res = -1,
      .ignore = true,
      .module = MODULE,
      .action = 18,
      .request = {core::DataUtils::IntUtil, core::DataUtils::IntUtil, core::DataUtils::IntUtil,
                  core::DataUtils::IntUtil, core::DataUtils::FloatUtil, core::DataUtils::IntUtil,
                  core::DataUtils::IntUtil, core::DataUtils::IntUtil, core::DataUtils::IntUtil,
                  core::DataUtils::IntUtil}};
  static inline const core::ActionRecord ROBOT_UPDATE{
      .protocol_req = -1, .protocol_res = 630, .ignore = true, .module = MODULE, .action = 19};
  // Has the same field shape as POOL_ACTION, three ints and a guid, so only the numbers tell the
  // two apart: 627 with action 20 here, 622 with action 24 there.
  static inline const core::ActionRecord ROBOT_ACTION{
      .protocol_req = 627,
      .protocol_res = -1,
      .ignore = true,
      .module = MODULE,
      .action = 20,
      .request = {core::DataUtils::IntUtil, core::DataUtils::IntUtil, core::DataUtils::IntUtil,
                  core::DataUtils::GuidUtil}};
  static inline const core::ActionRecord TREE_UPDATE{
      .protocol_req = -1, .protocol_res = 605, .ignore = true, .module = MODULE, .action = 21};
  // The guid comes first and the int second, the reverse of ENTER_BUILDING.
  static inline const core::ActionRecord TREE_ACTION{
      .protocol_req = 602,
      .protocol_res = -1,
      .ignore = true,
      .module = MODULE,
      .action = 22,
      .request = {core::DataUtils::GuidUtil, core::DataUtils::IntUtil}};
  static inline const core::ActionRecord MSG_UPDATE{
      .protocol_req = -1, .protocol_res = 651, .ignore = true, .module = MODULE, .action = 23};
  // Here the request holds the lower action number, 24 against 25 for the update; the other
  // _UPDATE and _ACTION pairs are numbered the other way round.
  static inline const core::ActionRecord POOL_ACTION{
      .protocol_req = 622,
      .protocol_res = -1,
      .ignore = true,
      .module = MODULE,
      .action = 24,
      .request = {core::DataUtils::IntUtil, core::DataUtils::IntUtil, core::DataUtils::IntUtil,
                  core::DataUtils::GuidUtil}};
  static inline const core::ActionRecord POOL_UPDATE{
      .protocol_req = -1, .protocol_res = 625, .ignore = true, .module = MODULE, .action = 25};
  // Sends one int under 564 and names no reply. Code that needs this record refers to it directly,
  // as Actions() does not list it.
  static inline const core::ActionRecord HOME_UPLEVEL{.protocol_req = 564,
                                                      .protocol_res = -1,
                                                      .ignore = true,
                                                      .module = MODULE,
                                                      .action = 26,
                                                      .request = {core::DataUtils::IntUtil}};
  // A push without a request. Its number, 333, lies outside the 550 to 751 span used by the other
  // records of this module.
  static inline const core::ActionRecord UPDATE_FRIEND_CAN_FRAM_TREE{
      .protocol_req = -1, .protocol_res = 333, .ignore = true, .module = MODULE, .action = 27};

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the replies to the handlers of the data root's models.
  static void registerHandlers(core::Data& data);
};

}  // namespace character
