#pragma once

#include "core/protocols/ActionRecord.h"
#include "core/protocols/DataUtils.h"

namespace core {
class Data;
}  // namespace core

namespace fatecard {

// The table of module 8, the fate-card hands: four pushes read raw by the registry's hand
// model, and two requests without replies that share action 4 (one repeat guard).
class Mod_MingPai {
 public:
  static constexpr const char* NAME = "Mod_MingPai";
  static constexpr int MODULE = 8;

  static inline const core::ActionRecord newMingPai{
      .protocol_res = 221, .ignore = true, .module = MODULE, .action = 0};
  static inline const core::ActionRecord updateMingHunAttr{
      .protocol_res = 220, .ignore = true, .module = MODULE, .action = 1};
  static inline const core::ActionRecord updateMingHunPos{
      .protocol_res = 222, .ignore = true, .module = MODULE, .action = 2};
  static inline const core::ActionRecord updateMingHunSwap{
      .protocol_res = 223, .ignore = true, .module = MODULE, .action = 3};
  // [mode (1 card change, 0 star-up), owner, −1, GUID_INVALID, card id].
  static inline const core::ActionRecord MingPaiLevelUp{
      .protocol_req = 224,
      .ignore = true,
      .module = MODULE,
      .action = 4,
      .request = {core::DataUtils::ByteUtil, core::DataUtils::GuidUtil, core::DataUtils::ByteUtil,
                  core::DataUtils::GuidUtil, core::DataUtils::IntUtil}};
  // [container (4 soul bag, 5 hand), slot or cell, soul GUID, the soul's owner GUID].
  static inline const core::ActionRecord MingHunLevelUp{
      .protocol_req = 225,
      .ignore = true,
      .module = MODULE,
      .action = 4,
      .request = {core::DataUtils::ByteUtil, core::DataUtils::ByteUtil, core::DataUtils::GuidUtil,
                  core::DataUtils::GuidUtil}};

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the pushes to the registry's hand model.
  static void registerHandlers(core::Data& data);
};

}  // namespace fatecard
