#pragma once

#include <pugixml.hpp>

namespace fatecard {

// The fate cards of the game configuration: section `Mingpais` kept for its lookups; the
// first `Minghun` row of `Minghuns` names the card-flipping upgrade item.
class MingPaiType {
 public:
  static void init();
  // The `Mingpai` row of that id and level; an empty node when none matches.
  static pugi::xml_node getMingPai(int id, int level = 1);

  static inline pugi::xml_node Mingpais_XML;
};

}  // namespace fatecard
