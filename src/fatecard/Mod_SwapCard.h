#pragma once

#include "core/protocols/ActionRecord.h"
#include "core/protocols/DataUtils.h"

namespace core {
class Data;
}  // namespace core

namespace fatecard {

// The table of module 9, the card-flipping room: its requests (each carries the NPC id of the
// last NPC opened), its three pushes read raw by the room model, and the soul operations.
class Mod_SwapCard {
 public:
  static constexpr const char* NAME = "Mod_SwapCard";
  static constexpr int MODULE = 9;

  // [NPC id, room id].
  static inline const core::ActionRecord EnterRoom{
      .protocol_req = 226,
      .ignore = true,
      .module = MODULE,
      .action = 0,
      .request = {core::DataUtils::IntUtil, core::DataUtils::ByteUtil}};
  // [NPC id, room id, card position].
  static inline const core::ActionRecord FlipCard{
      .protocol_req = 227,
      .ignore = true,
      .module = MODULE,
      .action = 1,
      .request = {core::DataUtils::IntUtil, core::DataUtils::ByteUtil, core::DataUtils::ByteUtil}};
  static inline const core::ActionRecord SeleteCard{.protocol_req = 228,
                                                    .ignore = true,
                                                    .module = MODULE,
                                                    .action = 2,
                                                    .request = {core::DataUtils::ByteUtil}};
  // [NPC id, room id, auto flag 0].
  static inline const core::ActionRecord UpdateRoom{
      .protocol_req = 229,
      .ignore = true,
      .module = MODULE,
      .action = 3,
      .request = {core::DataUtils::IntUtil, core::DataUtils::ByteUtil, core::DataUtils::IntUtil}};
  static inline const core::ActionRecord SwapCardResult{
      .protocol_res = 230, .ignore = true, .module = MODULE, .action = 4};
  static inline const core::ActionRecord RoomItemList{
      .protocol_res = 231, .ignore = true, .module = MODULE, .action = 5};
  static inline const core::ActionRecord UpdateRoomItem{
      .protocol_res = 232, .ignore = true, .module = MODULE, .action = 6};
  // [operation (MingHunEnum), id, int8, int8]; not in the listed records.
  static inline const core::ActionRecord OperatorItem{
      .protocol_req = 215,
      .ignore = true,
      .module = MODULE,
      .action = 7,
      .request = {core::DataUtils::IntUtil, core::DataUtils::IntUtil, core::DataUtils::ByteUtil,
                  core::DataUtils::ByteUtil}};

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the pushes to the room model.
  static void registerHandlers(core::Data& data);
};

}  // namespace fatecard
