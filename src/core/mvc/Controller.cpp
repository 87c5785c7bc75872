#include "core/mvc/Controller.h"

namespace core {

Controller& Controller::getInstance() {
  static Controller instance;
  return instance;
}

}  // namespace core
