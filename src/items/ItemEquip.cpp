/*
 * Copies a parsed record into the equipment, storing at most six gem ids.
 */
#include "items/ItemEquip.h"

#include <algorithm>

namespace items {

void ItemEquip::applyRecord(const Record& record) {
  _bind = record.bind;
  _guid = record.guid;
  _startLevel = record.value;
  // With eight gems this becomes 8, while the list holds six.
  _holeNum = static_cast<int>(record.gems.size());
  _gemList.fill(0);
  std::copy_n(record.gems.begin(), std::min<std::size_t>(record.gems.size(), _gemList.size()),
              _gemList.begin());
}

}  // namespace items
