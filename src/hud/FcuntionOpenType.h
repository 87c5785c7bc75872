#pragma once

#include <pugixml.hpp>

#include "core/CustomObject.h"

namespace hud {

// The function unlocks by level of the game configuration (section `FunctionOpens`), kept for their
// lookups.
class FcuntionOpenType {
 public:
  static void init();
  // The row of an unlock id with every attribute as text; empty without one.
  static core::CustomObject::Record getOpenFunction(int id);

  static inline pugi::xml_node FunctionOpens_XML;
};

}  // namespace hud
