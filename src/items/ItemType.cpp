#include "items/ItemType.h"

namespace items {

std::string ItemType::getItemSuffix(int) { return {}; }

}  // namespace items
