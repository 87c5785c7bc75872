#pragma once

#include "core/protocols/ActionRecord.h"
#include "core/protocols/Protocol.h"

namespace core {
class Data;
}  // namespace core

namespace formation {

// The table of module 4: the five formations, their slots and the formation skills.
class Mod_Deploy {
 public:
  static constexpr const char* NAME = "Mod_Deploy";
  static constexpr int MODULE = 4;

  // The formation list; reply 503 also comes unasked.
  static inline const core::ActionRecord Deploy_List{
      .protocol_req = 500, .protocol_res = 503, .ignore = true, .module = MODULE, .action = 0};
  // Formation id, slot (-1: off the formation), unit GUID.
  static inline const core::ActionRecord Set_Deploy{
      .protocol_req = 501,
      .protocol_res = 504,
      .module = MODULE,
      .action = 1,
      .request = {core::DataUtils::IntUtil, core::DataUtils::IntUtil, core::DataUtils::GuidUtil},
      .response = {core::DataUtils::IntUtil, core::DataUtils::IntUtil, core::DataUtils::GuidUtil}};
  // Formation id; answered by the operation result 130.
  static inline const core::ActionRecord Active_Deploy{
      .protocol_req = 502,
      .protocol_res = 130,
      .ignore = true,
      .module = MODULE,
      .action = 2,
      .request = {core::DataUtils::IntUtil},
      .response = {core::DataUtils::IntUtil, core::DataUtils::IntUtil}};
  // Formation id, from-slot, its GUID, to-slot, its GUID (GUID_INVALID when empty).
  static inline const core::ActionRecord Exchange_Deploy{
      .protocol_req = 505,
      .protocol_res = 506,
      .module = MODULE,
      .action = 3,
      .request = {core::DataUtils::IntUtil, core::DataUtils::IntUtil, core::DataUtils::GuidUtil,
                  core::DataUtils::IntUtil, core::DataUtils::GuidUtil},
      .response = {core::DataUtils::IntUtil, core::DataUtils::IntUtil, core::DataUtils::GuidUtil,
                   core::DataUtils::IntUtil, core::DataUtils::GuidUtil}};
  // Formation id, slot (-1: off the formation), skill id.
  static inline const core::ActionRecord SET_SKILL{
      .protocol_req = 490,
      .protocol_res = 491,
      .module = MODULE,
      .action = 4,
      .request = {core::DataUtils::IntUtil, core::DataUtils::IntUtil, core::DataUtils::IntUtil},
      .response = {core::DataUtils::IntUtil, core::DataUtils::IntUtil, core::DataUtils::IntUtil}};
  // Formation id, from-slot, its skill, to-slot, its skill (-1 when none).
  static inline const core::ActionRecord EXCHANGE_SKILL{
      .protocol_req = 492,
      .protocol_res = 493,
      .module = MODULE,
      .action = 5,
      .request = {core::DataUtils::IntUtil, core::DataUtils::IntUtil, core::DataUtils::IntUtil,
                  core::DataUtils::IntUtil, core::DataUtils::IntUtil},
      .response = {core::DataUtils::IntUtil, core::DataUtils::IntUtil, core::DataUtils::IntUtil,
                   core::DataUtils::IntUtil, core::DataUtils::IntUtil}};
  // The eight formation skills; reply 110 is always 96 bytes.
  static inline const core::ActionRecord GET_SKILL_LIST{
      .protocol_req = 108, .protocol_res = 110, .ignore = true, .module = MODULE, .action = 6};
  // Formation id whose slots lose their skills; no reply.
  static inline const core::ActionRecord TAKE_OFF_ALL_SKILL{.protocol_req = 494,
                                                            .protocol_res = core::Protocol::DEFAULT,
                                                            .ignore = true,
                                                            .module = MODULE,
                                                            .action = 7,
                                                            .request = {core::DataUtils::IntUtil}};
  // Skill id to learn, or a learned skill's id + 1 to upgrade it; no reply.
  static inline const core::ActionRecord OPERATE_SKILL{.protocol_req = 495,
                                                       .protocol_res = core::Protocol::DEFAULT,
                                                       .ignore = true,
                                                       .module = MODULE,
                                                       .action = 8,
                                                       .request = {core::DataUtils::IntUtil}};

  // The records with a reply, in action order; the codec finds decoded records here.
  static const core::ActionList& Actions();
  // Binds the replies to the formation model's readers.
  static void registerHandlers(core::Data& data);
};

}  // namespace formation
