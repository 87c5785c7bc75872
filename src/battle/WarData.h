#pragma once

#include <functional>
#include <string>

namespace battle {

// The battle report model: the item-suffix function that the report calls for both sides'
// main roles, installed by the configuration bootstrap.
class WarData {
 public:
  static inline std::function<std::string(int itemId)> getItemSuffix;
};

}  // namespace battle
