#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "devserver/Sqlite.h"

struct sqlite3;

namespace devserver {

// Each role's buy-back list in a table of the accounts file: the items it sold, oldest first,
// the newest 30 kept, each with the silver it was sold for; its market purchases of the
// day; and the goods of the family shop that each family has researched.
class ShopStore {
 public:
  static constexpr int BUYBACK_SIZE = 30;

  struct Sold {
    int tableId = 0;
    int count = 1;
    std::int64_t price = 0;
  };

  // Uses the open database, which outlives the store; throws std::runtime_error when the
  // table cannot be made.
  explicit ShopStore(sqlite3* db);

  // Adds a sold item; the oldest goes once the list is past its size.
  void addBuyback(std::string_view role, const Sold& sold);
  std::vector<Sold> buyback(std::string_view role);
  // Takes the item at that place of the list; none outside it.
  std::optional<Sold> takeBuyback(std::string_view role, int index);

  // The groups of resources a role bought at the market on that day (days of server time);
  // 0 for a day it has not bought on.
  int marketGroups(std::string_view role, std::int64_t day);
  void setMarketGroups(std::string_view role, std::int64_t day, int groups);

  // The family shop's goods the family researched, by table id.
  bool researched(std::string_view family, int tableId);
  void addResearch(std::string_view family, int tableId);

 private:
  sqlite::Statements m_statements;
};

}  // namespace devserver
