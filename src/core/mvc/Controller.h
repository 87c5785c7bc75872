#pragma once

#include "core/mvc/ControllerBase.h"

namespace core {

// The controller root. Its getters of the feature controllers come with their features.
class Controller : public ControllerBase {
 public:
  static Controller& getInstance();
};

}  // namespace core
