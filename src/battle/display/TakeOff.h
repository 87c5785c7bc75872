#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"

namespace battle {

// Takes the object off whatever holds it; nothing for none or an object without a parent.
inline void takeOff(const platform::DisplayObjectPtr& object) {
  if (!object) return;
  if (const auto parent = object->parent()) parent->removeChild(object);
}

}  // namespace battle
