/*
 * Lists the dice board's requests by name and ties their replies to ChessData's readers, so a
 * reply's data goes straight into the board model.
 */
#include "loot/Mod_Chess.h"

#include "core/mvc/connection/Data.h"
#include "core/mvc/connection/ReplyReader.h"
#include "loot/ChessData.h"

namespace loot {

const core::ActionList& Mod_Chess::Actions() {
  // Built on the first call and then shared; it holds pointers to the static records, not copies.
  static const core::ActionList list{
      {"REQUEST_ENTER", &REQUEST_ENTER},
      {"REQUEST_RANDOM", &REQUEST_RANDOM},
      {"REQUEST_MOVE_RESULT", &REQUEST_MOVE_RESULT},
      {"BUY_CHESS_ACTION_POINT", &BUY_CHESS_ACTION_POINT},
      {"BUY_POINT", &BUY_POINT},
  };
  return list;
}

void Mod_Chess::registerHandlers(core::Data& data) {
  core::bindStrictReader(data, REQUEST_ENTER, &ChessData::updateInfos);
  core::bindStrictReader(data, REQUEST_RANDOM, &ChessData::updateRandomResult);
  core::bindStrictReader(data, REQUEST_MOVE_RESULT, &ChessData::updateMoveResult);
  core::bindStrictReader(data, BUY_CHESS_ACTION_POINT, &ChessData::updateActionPoint);
}

}  // namespace loot
