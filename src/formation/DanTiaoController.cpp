/*
 * Defines the registry's accessor for the pet duel's controller, obtained through createObject.
 */
#include "formation/DanTiaoController.h"

#include "core/mvc/registry/Controller.h"

namespace core {

std::shared_ptr<formation::DanTiaoController> Controller::danTiaoCtrl() {
  return createObject<formation::DanTiaoController>();
}

}  // namespace core
