#pragma once

#include "platform/movie/ApplicationDomain.h"

namespace ui {

// The kit's controls that movies place by class name: Label, Button, Symbol, DialogBox.
class KitClasses {
 public:
  static void registerAll(platform::ApplicationDomain& domain);
};

}  // namespace ui
