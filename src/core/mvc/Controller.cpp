#include "core/mvc/Controller.h"

#include "character/PlayerController.h"
#include "crafting/PetRecuitController.h"

namespace core {

namespace {

std::unique_ptr<Controller>& single() {
  static std::unique_ptr<Controller> instance;
  return instance;
}

}  // namespace

Controller& Controller::getInstance() {
  if (!single()) single() = std::make_unique<Controller>();
  return *single();
}

void Controller::destroyInstance() { single().reset(); }

std::shared_ptr<character::PlayerController> Controller::playerCtrl() {
  return createObject<character::PlayerController>();
}

std::shared_ptr<crafting::PetRecuitController> Controller::petRecruit() {
  return createObject<crafting::PetRecuitController>();
}

}  // namespace core
