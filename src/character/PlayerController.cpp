/*
 * Reads the clock through the data registry, cutting milliseconds to whole seconds (1999 gives 1),
 * and lets the controller registry supply the player controller.
 */
#include "character/PlayerController.h"

#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "platform/core/Loop.h"

namespace character {

std::int64_t PlayerController::serverTime() const {
  return _data != nullptr ? _data->loop().wallClock().nowMs() / 1000 : 0;
}

}  // namespace character

namespace core {

std::shared_ptr<character::PlayerController> Controller::playerCtrl() {
  return createObject<character::PlayerController>();
}

}  // namespace core
