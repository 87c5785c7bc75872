/*
 * Defines the accessor through which the registry hands out the market controller.
 */
#include "commerce/MarketController.h"

#include "core/mvc/registry/Controller.h"

namespace core {

std::shared_ptr<commerce::MarketController> Controller::marketCtrl() {
  return createObject<commerce::MarketController>();
}

}  // namespace core
