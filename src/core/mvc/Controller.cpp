/*
 * Keeps the single Controller in a function-local owner; after destroyInstance the next
 * getInstance builds a fresh one, so old references must be dropped.
 */
#include "core/mvc/Controller.h"

#include <memory>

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

}  // namespace core
