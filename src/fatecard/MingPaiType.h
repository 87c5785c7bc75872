#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/CustomObject.h"

namespace fatecard {

// The fate cards of the game configuration (section `Mingpais`, one row per card id and
// level); the first `Minghun` row of `Minghuns` names the card-flipping upgrade item.
class MingPaiType {
 public:
  // A card row: its attributes as text, and the all-five bonus lists of the four tiers
  // (green, blue, purple, gold; tier t at index t − 1) split at ",".
  struct Card {
    core::CustomObject::Record row;
    std::array<std::vector<std::string>, 4> attrid;
    std::array<std::vector<std::string>, 4> attrValue;
  };

  static void init();
  // The row of that card id and level, read once and kept for the run; every key without a
  // row shares one empty card.
  static const Card& getMingPai(int id, int level = 1);
};

}  // namespace fatecard
