#pragma once

#include "core/CustomObject.h"

namespace fatecard {

// The cards' star-up rows (section `Mingpaistars`, rows `Mingpaistar` by `id`, the card before
// the star-up): `promotionneedlevel`, `promotionmingpaiId`, `promotionhunli`,
// `promotionminghunchip`, `promotionloselevel`.
class MingpaiStarType {
 public:
  static void init();
  // The row of that card id, read once and kept; ids without a row share one empty record.
  static const core::CustomObject::Record& getMingpaiStarType(int id);
};

}  // namespace fatecard
