#pragma once

#include "core/protocols/ActionRecord.h"
#include "core/protocols/DataUtils.h"

namespace core {
class Data;
}  // namespace core

namespace loot {

// The table of module 21, the dragon caves: one request carrying an operation code and up to
// two parameters, and six pushes read raw by the dragon model.
class Mod_Dragon {
 public:
  static constexpr const char* NAME = "Mod_Dragon";
  static constexpr int MODULE = 21;

  // [operation, parameters...]: the given ints one after another, without a count.
  static inline const core::ActionRecord COMMON_ACTION{
      .protocol_req = 790,
      .ignore = true,
      .module = MODULE,
      .action = 0,
      .request = {core::DataUtils::list({core::DataUtils::IntUtil, core::DataUtils::IntUtil,
                                         core::DataUtils::IntUtil})}};
  static inline const core::ActionRecord OPER_RESULT{
      .protocol_res = 791, .ignore = true, .module = MODULE, .action = 1};
  static inline const core::ActionRecord FIGHT_RESULT{
      .protocol_res = 792, .ignore = true, .module = MODULE, .action = 2};
  static inline const core::ActionRecord UPDATE_DROP_MSG{
      .protocol_res = 793, .ignore = true, .module = MODULE, .action = 3};
  static inline const core::ActionRecord UPDATE_CAVE_LIST{
      .protocol_res = 794, .ignore = true, .module = MODULE, .action = 4};
  static inline const core::ActionRecord UPDATE_DROP_LIST{
      .protocol_res = 795, .ignore = true, .module = MODULE, .action = 5};
  static inline const core::ActionRecord UPDATE_KING_HP{
      .protocol_res = 796, .ignore = true, .module = MODULE, .action = 6};

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the pushes to the dragon model's readers.
  static void registerHandlers(core::Data& data);
};

}  // namespace loot
