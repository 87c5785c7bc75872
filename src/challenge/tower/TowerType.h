#pragma once

#include <string>
#include <vector>

#include "core/CustomObject.h"

namespace challenge::tower {

// The tower layers of the game configuration (section `PaTas`, one `PaTa` row per layer 1..100
// with the attributes of dataFormat as text) and the reward tips built from them.
class TowerType {
 public:
  // The ingots one bought attempt costs.
  static constexpr int BUY_TIMES_EXPENSE = 100;
  static const std::vector<std::string>& dataFormat();

  // A reward id of a layer's `item` and its HTML item tip.
  struct FallItem {
    int id = 0;
    std::string tip;
  };

  // Binds the section and empties the caches.
  static void init();
  // The row of a layer, cached; one shared empty record for a layer without a row.
  static const core::CustomObject::Record& getTowerById(int layer);
  static int getTownerMonsterPower(int layer);
  // LayerReward, a line break and the tip of each reward id (a line break after each but a
  // single one); "" for a layer whose `item` is "-1". Cached per layer.
  static const std::string& getTowerFallItemTip(int layer);
  // The tips of layers 1 to 100, built afresh.
  static std::vector<std::string> getTowerFallItemList();
  // One entry per id of an `item` text ("-1" gives none); the layer is not used.
  static std::vector<FallItem> getTowerFallItemTipArray(const std::string& item, int layer);
};

}  // namespace challenge::tower
