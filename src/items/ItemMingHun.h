#pragma once

#include "items/ItemBase.h"

namespace items {

// A soul item: one configuration row per level. Its count stays 1.
class ItemMingHun : public ItemBase {
 public:
  static constexpr int MAX_LEVEL = 4;

  explicit ItemMingHun(int tableId);
  void applyRecord(const Record& record) override;

  int level() const { return _level; }
  // Takes the record of the new level; the shop price becomes 0.
  void level(int value);
  // The record names the tile picture itself.
  std::string icon() const override;

 protected:
  // The record comes with the level.
  void Init() override { _countCur = 1; }

 private:
  int _level = 0;
};

}  // namespace items
