/*
 * Keeps one controller root per run context, made on first request; a root fetched after
 * destruction is a new one that needs init again.
 */
#include "core/mvc/registry/Controller.h"

#include <memory>

#include "core/RunContext.h"

namespace core {

namespace {

struct Slot {
  std::unique_ptr<Controller> controller;
};

std::unique_ptr<Controller>& single() { return RunContext::current().get<Slot>().controller; }

}  // namespace

Controller& Controller::getInstance() {
  if (!single()) single() = std::make_unique<Controller>();
  return *single();
}

void Controller::destroyInstance() { single().reset(); }

}  // namespace core
