// The pet recruit offers' cost kinds, named by the item texts.
#include "character/PetType.h"
#include "items/ItemBasicLang.h"

namespace character {

namespace {
constexpr int kSilverCost = 5;
}

std::map<int, std::string> PetType::CostTypeNames() {
  return {{kSilverCost, items::ItemBasicLang::Money()}};
}

}  // namespace character
