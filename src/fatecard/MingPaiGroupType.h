#pragma once

#include "core/CustomObject.h"

namespace fatecard {

// The hand's groups (section `Mingpaigroups`, rows `Mingpaigroup` by `groupId`): name and
// the four tier columns green, blue ("bule"), purple, gold, also offered as `attrid0`..`attrid3`
// and `attrValue0`..`attrValue3`.
class MingPaiGroupType {
 public:
  static void init();
  // The row of that group id, read once and kept; ids without a row share one empty record.
  static const core::CustomObject::Record& getMingPaiGroup(int id);
};

}  // namespace fatecard
