#pragma once

#include <string>

namespace items {

// Item configuration lookups: the item-name suffix that the battle report asks for.
class ItemType {
 public:
  // Always the empty text.
  static std::string getItemSuffix(int itemId);
};

}  // namespace items
