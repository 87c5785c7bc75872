#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

namespace loot {

// The dragon caves of the game configuration (section `DragonCaves`, rows `DragonCave` keyed
// by `level`); each row is read on its first lookup and kept.
class DragonCavesType {
 public:
  // One cave row. The attack lists are the comma-separated style ids of the little dragon,
  // the big dragon and the king; the hit-point maxima are by the same three states.
  struct Cave {
    int level = -1;
    int openlevel = 0;
    int costtype = -1;
    int costnum = 0;
    std::string triggerDragonrate;
    std::string triggerKingrate;
    std::vector<int> attckstyle;
    std::vector<int> dragonattckstyle;
    std::vector<int> kingattckstyle;
    int hp = 0;
    int dragonhp = 0;
    int dragonkinghp = 0;
  };

  static void init();
  // The row of a level; a level without a row gets an empty row (level -1).
  static const Cave& getDragonCaves(int level);

  static inline pugi::xml_node DragonCaves_XML;
};

}  // namespace loot
