#pragma once

#include <pugixml.hpp>

namespace hud {

// The function unlocks by level of the game configuration (section `FunctionOpens`), kept for their
// lookups.
class FcuntionOpenType {
 public:
  static void init();

  static inline pugi::xml_node FunctionOpens_XML;
};

}  // namespace hud
