#pragma once

#include "core/protocols/ActionRecord.h"
#include "core/protocols/DataUtils.h"

namespace core {
class Data;
}  // namespace core

namespace activity {

// The table of module 16, the server's gift packs.
class Mod_Gift {
 public:
  static constexpr const char* NAME = "Mod_Gift";
  static constexpr int MODULE = 16;

  // The gift push (GiftData::upateGift).
  static inline const core::ActionRecord GIF_UPDATE{
      .protocol_res = 142, .ignore = true, .module = MODULE, .action = 0};
  // Claims a pack: pack id, random flag 0; the reward comes as the mission table's reward
  // reply.
  static inline const core::ActionRecord GIF_ACTION{
      .protocol_req = 234,
      .module = MODULE,
      .action = 0,
      .request = {core::DataUtils::IntUtil, core::DataUtils::ByteUtil}};

  // The records named in lookups and descriptions: none.
  static const core::ActionList& Actions();
  // Binds the gift push to the gift model.
  static void registerHandlers(core::Data& data);
};

}  // namespace activity
