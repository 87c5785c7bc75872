#pragma once

#include <pugixml.hpp>

namespace timedevent {

// The nightmare tower bonuses and monsters of the game configuration (sections `Bonebonuses` and
// `Bonemonsters`), kept for their lookups.
class MengYanType {
 public:
  static void init();

  static inline pugi::xml_node Bonebonuses_XML;
  static inline pugi::xml_node Bonemonsters_XML;
};

}  // namespace timedevent
