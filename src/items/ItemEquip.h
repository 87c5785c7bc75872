#pragma once

#include <array>

#include "items/ItemBase.h"

namespace items {

// Equipment: strengthen star level and the gem ids set in its holes. Its count stays 1.
class ItemEquip : public ItemBase {
 public:
  static constexpr int EQUIP_GEM_MAXNUM = 6;

  explicit ItemEquip(int tableId) : ItemBase(tableId, EQUIP_ITEM) {}
  void applyRecord(const Record& record) override;

  int _startLevel = 0;
  int _holeNum = 0;
  // Holes past the sixth are read and dropped.
  std::array<int, EQUIP_GEM_MAXNUM> _gemList{};
};

}  // namespace items
