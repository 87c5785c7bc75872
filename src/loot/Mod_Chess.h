#pragma once

#include "core/protocols/ActionRecord.h"
#include "core/protocols/DataUtils.h"

namespace core {
class Data;
}  // namespace core

namespace loot {

// The table of module 27, the dice board: entering, throwing, asking the move result and buying
// action points, each answered by a raw reply that the board model reads; and the chosen-point
// throw, filed under module 28 action 3 so that its repeat guard stands apart from the throw's,
// whose answer is the throw's reply 453.
class Mod_Chess {
 public:
  static constexpr const char* NAME = "Mod_Chess";
  static constexpr int MODULE = 27;

  static inline const core::ActionRecord REQUEST_ENTER{
      .protocol_req = 450, .protocol_res = 451, .ignore = true, .module = MODULE, .action = 0};
  // [auto-move flag]
  static inline const core::ActionRecord REQUEST_RANDOM{.protocol_req = 452,
                                                         .protocol_res = 453,
                                                         .ignore = true,
                                                         .module = MODULE,
                                                         .action = 1,
                                                         .request = {core::DataUtils::IntUtil}};
  static inline const core::ActionRecord REQUEST_MOVE_RESULT{
      .protocol_req = 454, .protocol_res = 455, .ignore = true, .module = MODULE, .action = 2};
  static inline const core::ActionRecord BUY_CHESS_ACTION_POINT{
      .protocol_req = 456, .protocol_res = 457, .ignore = true, .module = MODULE, .action = 3};
  // [chosen point 1..6, price in ingots]; answered by 453, read as REQUEST_RANDOM's reply.
  static inline const core::ActionRecord BUY_POINT{
      .protocol_req = 458,
      .protocol_res = 453,
      .ignore = true,
      .module = 28,
      .action = 3,
      .request = {core::DataUtils::IntUtil, core::DataUtils::IntUtil}};

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the replies to the board model's readers; BUY_POINT has no reader of its own.
  static void registerHandlers(core::Data& data);
};

}  // namespace loot
