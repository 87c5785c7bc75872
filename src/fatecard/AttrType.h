#pragma once

#include "core/CustomObject.h"

namespace fatecard {

// The attribute names of the game configuration (section `AttrDatas`, rows `AttrData` by `id`
// with `id`, `desc`).
class AttrType {
 public:
  static void init();
  // The row of that id, read once and kept for the run; every id without a row shares one
  // empty record.
  static const core::CustomObject::Record& getAttrType(int id);
};

}  // namespace fatecard
