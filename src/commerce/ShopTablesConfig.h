#pragma once

#include <string>

namespace commerce {

// The shops of the game configuration (section `ShopTables`, rows `ShopTable` by `id`): what
// kind of shop a shop id is.
class ShopTablesConfig {
 public:
  // A shop's row, its attributes as text; all empty for an id without a row.
  struct ShopTable {
    std::string id;
    std::string name;
    std::string type;

    // The shop kind: 1 a reputation shop whose goods are learnt, 2 a soul-power shop, 9 a
    // learn shop, anything else (0 for an empty text) an ordinary shop.
    int kind() const;
  };

  static constexpr int TYPE_LEARN_PRESTIGE = 1;
  static constexpr int TYPE_HUNLI = 2;
  static constexpr int TYPE_LEARN = 9;

  // The fixed shops: the bag's shop button's (with no NPC), the family shop, the active-value
  // shop.
  static constexpr int SHOP_PACK = 101;
  static constexpr int SHOP_FAMILY = 10;
  static constexpr int SHOP_ACTIVE = 8;

  static void init();
  // The shop's row, read on its first request and the same record for the run after.
  static const ShopTable& getShop(int id);
};

}  // namespace commerce
