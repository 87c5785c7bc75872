#pragma once

#include <pugixml.hpp>

namespace fatecard {

// The fate cards of the game configuration: section `Mingpais` kept for its lookups; the
// first `Minghun` row of `Minghuns` names the card-flipping upgrade item.
class MingPaiType {
 public:
  static void init();

  static inline pugi::xml_node Mingpais_XML;
};

}  // namespace fatecard
