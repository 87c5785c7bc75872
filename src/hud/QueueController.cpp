/*
 * Defines the Controller getter that hands out the queue controller through createObject.
 */
#include "hud/QueueController.h"

#include "core/mvc/registry/Controller.h"

namespace core {

std::shared_ptr<hud::QueueController> Controller::queueCtrl() {
  return createObject<hud::QueueController>();
}

}  // namespace core
