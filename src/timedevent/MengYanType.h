#pragma once

#include <string>
#include <vector>

#include "core/CustomObject.h"

namespace timedevent {

// A layer's rewards (section `Bonebonuses`, rows `Bonebonus` by `id`): the row's texts
// (`reputation`, `money` per player level, `tuLingZhu`, `item0` to `item3`) and the item
// table ids of the four item lists, joined in order; -1 stands for no item.
struct BoneBonu {
  core::CustomObject::Record row;
  std::vector<std::string> items;
};

// The nightmare tower's configuration: the layers' rewards and the monsters (section
// `Bonemonsters`, rows `Bonemonster` by `id`: `name`, `bubble`, `model`). Rows are read on
// their first lookup and kept; ids without a row share one empty record.
class MengYanType {
 public:
  static void init();
  static const BoneBonu& getBoneBonu(int layer);
  static const core::CustomObject::Record& getBoneMonster(int id);
};

}  // namespace timedevent
