#pragma once

#include <pugixml.hpp>

#include "core/CustomObject.h"

namespace loot {

// The dice board's layers and squares of the game configuration: sections `Chesses` (rows
// `Chess` keyed by `layer`) and `ChessBonuses` (rows `ChessBonus` keyed by `step`), every value
// kept as text; each row is read on its first lookup and kept.
class ChessType {
 public:
  static void init();
  // The row of a layer; a layer without a row gets a record without attributes.
  static const core::CustomObject::Record& getChess(int layer);
  // The row of a step number; a step without a row holds no stone, icon or tip ("-1").
  static const core::CustomObject::Record& getChessBonu(int step);

  static inline pugi::xml_node Chesses_XML;
  static inline pugi::xml_node ChessBonuses_XML;
};

}  // namespace loot
