#pragma once

#include <string>
#include <vector>

#include "core/mvc/registry/SubController.h"

namespace items {
class ItemBase;
}

namespace fatecard {

// Soul attribute lists and soul level-up costs, read from the soul rows; no state.
class MingPaiController : public core::SubController {
 public:
  struct Attr {
    std::string label;
    int value = 0;
  };
  struct MingHunAttr {
    int id = 0;
    std::string name;
    std::string nameColor;
    int level = 0;
    std::vector<Attr> attrs;
  };
  struct CostItem {
    int id = 0;
    int numNeed = 0;
    int numHas = 0;
    std::string icon;
  };
  struct UpLevelCost {
    bool canUpLevel = false;
    int hunli = 0;
    std::int64_t hunliHas = 0;
    std::vector<CostItem> item;
  };

  // The soul row of (table id, level) as labelled attributes.
  static MingHunAttr getMingHunAttr(int id, int level);
  // What the next level costs; only canUpLevel false for a soul that cannot be levelled. The
  // item is counted in the bag and the storage; soul power does not decide canUpLevel.
  static UpLevelCost getMingHunUpLevelCost(const items::ItemBase& soul);
};

}  // namespace fatecard
