/*
 * Defines the registry's accessor for the escort controller, obtained through createObject.
 */
#include "escort/TakeBibleController.h"

#include "core/mvc/registry/Controller.h"

namespace core {

std::shared_ptr<escort::TakeBibleController> Controller::TakeBible() {
  return createObject<escort::TakeBibleController>();
}

}  // namespace core
