#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "devserver/Sqlite.h"

struct sqlite3;

namespace devserver {

// The roles' dragon caves in tables of the accounts file: the open caves, the cave the role is
// in with each cave's dragon, the drops waiting to be picked, and the attack count that brings
// the king. The caves and attack styles mirror the stand-in configuration
// (assets/dev/library.movie/config.xml: DragonCaves, DragonAttacks).
class LootStore {
 public:
  static constexpr int CAVES = 5;
  static constexpr int DROP_SLOTS = 90;
  static constexpr int LITTLE = 0;
  static constexpr int BIG = 1;
  static constexpr int INGOTS = 0;
  static constexpr int ITEMS = 1;

  struct Cave {
    int openLevel;
    int costType;  // -1 free, 0 silver, 1 ingots
    int cost;
    std::vector<int> littleStyles;
    std::vector<int> bigStyles;
    int littleHp;
    int bigHp;
  };
  struct Style {
    int id;
    int payType;    // INGOTS or ITEMS
    int payValue;   // ingots, or the paid item's table id
    int payCount;   // items paid
    int minHurt;
    int maxHurt;
    int dropCount;
    std::vector<int> drops;
  };
  struct Dragon {
    int state = LITTLE;
    int hp = 0;
  };
  struct Drop {
    int tableId = -1;
    int count = 0;
  };

  // Levels 1 to 5; null outside.
  static const Cave* cave(int level);
  static const Style* style(int id);
  // The styles of the king's cave.
  static const std::vector<int>& kingStyles();
  static int kingHp();

  explicit LootStore(sqlite3* db);

  std::array<bool, CAVES> opened(std::string_view role);
  void open(std::string_view role, int level);
  // 1 until the role enters another cave.
  int current(std::string_view role);
  void setCurrent(std::string_view role, int level);
  // A cave's dragon; a new cave holds a little dragon at full life.
  Dragon dragon(std::string_view role, int level);
  void setDragon(std::string_view role, int level, const Dragon& dragon);
  std::array<Drop, DROP_SLOTS> drops(std::string_view role);
  void setDrop(std::string_view role, int slot, const Drop& drop);
  // Counts one more attack of the role and answers the count.
  int countAttack(std::string_view role);

 private:
  sqlite::Statements m_statements;
};

}  // namespace devserver
