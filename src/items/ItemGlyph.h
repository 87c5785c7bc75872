#pragma once

#include "items/ItemBase.h"

namespace items {

// A skill glyph: its record names the skill it teaches (`skil`).
class ItemGlyph : public ItemBase {
 public:
  explicit ItemGlyph(int tableId) : ItemBase(tableId, GLYPH_ITEM) {}
  // The formation has learned the skill the glyph teaches.
  bool hasLearn() const;
};

}  // namespace items
