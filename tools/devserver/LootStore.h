#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "devserver/Sqlite.h"

struct sqlite3;

namespace devserver {

// The roles' dragon caves and dice boards in tables of the accounts file: the open caves, the
// cave the role is in with each cave's dragon, the drops waiting to be picked, and the attack
// count that brings the king; the board's step, action points, farthest step, throw count and
// the taken prizes and stones. The caves, attack styles and board squares mirror the stand-in
// configuration (assets/dev/library.movie/config.xml: DragonCaves, DragonAttacks, ChessBonuses).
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

  // --- The dice board: two layers of 100 squares.
  static constexpr int BOARD_SQUARES = 100;
  static constexpr int BOARD_LAYERS = 2;
  static constexpr int BOARD_POINTS = 100;
  static constexpr int THROW_COST = 5;
  // The chosen-point throw's price in ingots, whatever the request names.
  static constexpr int CHOSEN_PRICE = 5;
  static constexpr int STONE_ITEM = 12040001;
  static constexpr int FIGHT_GROUP = 1;
  enum class Square { Plain, Rest, Stone, Money, Forward, Back, Fight, Exp };
  struct BoardSquare {
    Square kind = Square::Plain;
    int amount = 0;  // squares moved on, or the prize
  };
  struct Board {
    int step = 1;
    int points = BOARD_POINTS;
    int farthest = 1;
    int throws = 0;
    bool lostFight = false;
  };
  // The square of a step number (1 to 200), by the configuration's rule: every tenth a rest
  // point, then by the last digit a stone (3), silver (5), a fight (6), two forward (7), two
  // back (9) or experience (1).
  static BoardSquare square(int step);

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

  Board board(std::string_view role);
  void setBoard(std::string_view role, const Board& board);
  // The steps whose prize or stone the role has taken.
  std::vector<int> taken(std::string_view role);
  void take(std::string_view role, int step);

 private:
  sqlite::Statements m_statements;
};

}  // namespace devserver
