#pragma once

#include "core/CustomObject.h"

namespace fatecard {

// The card-flipping rooms (section `PaiRands`, rows `PaiRand` by `id`): `name`, `level`,
// `needgold`, `icon`, `cardcosttype` and `costmoney` (flip prices by cards open), `costitemid`
// (an item taken instead, −1 none), `costtype` and `costvalue` (the price of dealing the room).
class PaiRandType {
 public:
  static void init();
  // The row of that room id, read once and kept; ids without a row share one empty record.
  static const core::CustomObject::Record& getPaiRandType(int id);
};

}  // namespace fatecard
