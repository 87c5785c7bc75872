#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

namespace loot {

// The dragon attack styles of the game configuration (section `DragonAttacks`, rows
// `DragonAttack` keyed by `style`); each row is read on its first lookup and kept.
class DragonAttackType {
 public:
  // One style row. `item` and `itemrate` hold the part before the first "|", split at ",";
  // -1 in `item` marks an empty position; the rates are real numbers, 0 for a bad cell part.
  struct Attack {
    int style = -1;
    int consumetype = -1;
    int consumevalue = 0;
    int consumenum = 0;
    std::string hurtrate;
    std::string minihurt;
    std::string maxhurt;
    int dropnum = 0;
    std::vector<int> item;
    std::vector<double> itemrate;
  };

  static void init();
  // The row of a style; a style without a row gets an empty row (style -1).
  static const Attack& getDragonAttack(int style);

  static inline pugi::xml_node DragonAttacks_XML;
};

}  // namespace loot
