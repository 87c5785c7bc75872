#pragma once

#include <memory>

#include "items/ItemBase.h"

namespace fatecard {
class MaJiang;
}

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
  // A new tile of this soul, kept as the soul's own in place of the one before (released).
  std::shared_ptr<fatecard::MaJiang> GetMj(bool showLevelUp = false);
  // Releases the soul's own tile.
  void clearMaJiang();
  // Releases the tile, then drops the record.
  void release() override;

 protected:
  // The record comes with the level.
  void Init() override { _countCur = 1; }

 private:
  int _level = 0;
  std::shared_ptr<fatecard::MaJiang> _mj;
};

}  // namespace items
