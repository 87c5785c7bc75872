/*
 * Defines the core controller's accessor for the dice board's sub-controller, obtained through
 * createObject.
 */
#include "loot/chess/ChessController.h"

#include "core/mvc/registry/Controller.h"

namespace core {

std::shared_ptr<loot::ChessController> Controller::chessCtrl() {
  return createObject<loot::ChessController>();
}

}  // namespace core
