#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "devserver/Sqlite.h"

struct sqlite3;

namespace devserver {

// Each role's fate-card hand in a table of the accounts file: the card it carries and the
// card's level; and its purse: the soul power and whether its first souls were given. A role
// never stored carries the first card at level 1, no soul power and no souls yet. The souls
// themselves are items: the soul bag is container 4 and the own hand's cells container 5.
class FateCardStore {
 public:
  static constexpr int FIRST_CARD = 18010001;
  static constexpr int SECOND_CARD = 18010002;

  static constexpr int SOUL_BAG = 4;
  static constexpr int HAND = 5;
  // The souls a role starts with, by table id: three that fill the first card's first group
  // and one of its second group.
  static constexpr int STARTING_SOULS[] = {17010001, 17010001, 17010001, 17010002};

  struct Hand {
    int card = FIRST_CARD;
    int level = 1;
  };

  // Uses the open database, which outlives the store; throws std::runtime_error when the
  // table cannot be made.
  explicit FateCardStore(sqlite3* db);

  Hand hand(std::string_view role);
  // A changed card starts at level 1.
  void setCard(std::string_view role, int card);
  // The card and its level after a star-up.
  void setHand(std::string_view role, const Hand& hand);
  std::int64_t soulPower(std::string_view role);
  void setSoulPower(std::string_view role, std::int64_t value);
  // Soul chips, which buy souls and card stars; a role without a stored count holds the
  // starting chips.
  static constexpr std::int64_t STARTING_CHIPS = 100;
  std::int64_t chips(std::string_view role);
  void setChips(std::string_view role, std::int64_t value);
  // Marks the starting souls given; whether they were not given before.
  bool takeStartingSouls(std::string_view role);
  // The role's card room: the room on show, its twelve prizes {kind, value}, per card the
  // prize it revealed (-1 face down), and the free flips used on the day counted.
  struct Room {
    static constexpr int CARDS = 12;
    int room = 0;
    std::array<std::pair<int, int>, CARDS> prizes{};
    std::array<int, CARDS> cards{};
    int freeFlipsUsed = 0;
    std::int64_t day = 0;
  };
  // None before the role's first deal.
  std::optional<Room> room(std::string_view role);
  void setRoom(std::string_view role, const Room& room);

  // Whether the role owns the card (every role owns the two cards of the stand-in table).
  static bool owns(int card) { return card == FIRST_CARD || card == SECOND_CARD; }

 private:
  sqlite::Statements m_statements;
};

}  // namespace devserver
