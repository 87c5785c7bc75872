#pragma once

#include "core/protocols/ActionRecord.h"
#include "core/protocols/DataUtils.h"

namespace core {
class Data;
}  // namespace core

namespace activity {

// The table of module 30, the find-back of missed rewards. Both requests share action 0, so
// one repeat guard covers the list request and the buy-back.
class Mod_FindBack {
 public:
  static constexpr const char* NAME = "Mod_FindBack";
  static constexpr int MODULE = 30;

  // Asks for the missed days; the answer is push 179.
  static inline const core::ActionRecord REQUEST_ALL_LIST{
      .protocol_req = 178, .module = MODULE, .action = 0};
  // The missed days of every kind (FindBackData::updateExpList).
  static inline const core::ActionRecord UPDATE_ALL_LIST{
      .protocol_res = 179, .ignore = true, .module = MODULE, .action = 1};
  // Buys one day back: date, kind, currency flag (0 silver, 1 ingots); push 179 follows.
  static inline const core::ActionRecord REQUEST_FIND_BACK_ONE{
      .protocol_req = 180,
      .module = MODULE,
      .action = 0,
      .request = {core::DataUtils::IntUtil, core::DataUtils::IntUtil, core::DataUtils::IntUtil}};

  // The records named in lookups and descriptions: none.
  static const core::ActionList& Actions();
  // Binds the list push to the find-back model.
  static void registerHandlers(core::Data& data);
};

}  // namespace activity
