#pragma once

#include <pugixml.hpp>

namespace hud {

// The timed queues of the game configuration (section `Queues`), kept for their lookups.
class QueueType {
 public:
  static void init();

  static inline pugi::xml_node Queues_XML;
};

}  // namespace hud
