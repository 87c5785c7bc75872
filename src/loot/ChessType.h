#pragma once

#include <pugixml.hpp>

namespace loot {

// The dice board and its bonuses of the game configuration (sections `Chesses` and `ChessBonuses`),
// kept for their lookups.
class ChessType {
 public:
  static void init();

  static inline pugi::xml_node Chesses_XML;
  static inline pugi::xml_node ChessBonuses_XML;
};

}  // namespace loot
