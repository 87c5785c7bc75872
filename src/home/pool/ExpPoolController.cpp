/*
 * Takes a snapshot of the pool model for the window to draw; the capacity is worked out at the
 * moment of the call.
 */
#include "home/pool/ExpPoolController.h"

#include "core/mvc/registry/Controller.h"

namespace home {

ExpPoolController::ExpPoolInfo ExpPoolController::getExpPoolInfo() const {
  // Without a model the snapshot keeps its zero defaults.
  if (!ownData) return {};
  return {ownData->freeFreshCount, ownData->poolExp, ownData->storageExpLimit(),
          ownData->drugLevel};
}

}  // namespace home

namespace core {

std::shared_ptr<home::ExpPoolController> Controller::expPoolCtrl() {
  return createObject<home::ExpPoolController>();
}

}  // namespace core
