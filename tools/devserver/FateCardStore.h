#pragma once

#include <string_view>

#include "devserver/Sqlite.h"

struct sqlite3;

namespace devserver {

// Each role's fate-card hand in a table of the accounts file: the card it carries and the
// card's level. A role never stored carries the first card at level 1.
class FateCardStore {
 public:
  static constexpr int FIRST_CARD = 18010001;
  static constexpr int SECOND_CARD = 18010002;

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
  // Whether the role owns the card (every role owns the two cards of the stand-in table).
  static bool owns(int card) { return card == FIRST_CARD || card == SECOND_CARD; }

 private:
  sqlite::Statements m_statements;
};

}  // namespace devserver
