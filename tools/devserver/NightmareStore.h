#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/Sqlite.h"

struct sqlite3;

namespace devserver {

// The nightmare tower in a table of the accounts file: each role's current layer (1 to 3),
// best layer passed (0 to 3), the day of its last visit and whether a visit runs.
class NightmareStore {
 public:
  static constexpr int LAYERS = 3;
  static constexpr int MONSTERS = 5;

  struct Climb {
    int layer = 1;
    int best = 0;
    std::int64_t visitDay = -1;
    bool visiting = false;
  };
  struct Row {
    std::string role;
    int best = 0;
  };

  // Uses the open database, which outlives the store; throws std::runtime_error when the
  // table cannot be made.
  explicit NightmareStore(sqlite3* db);

  // A role that never came stands on layer 1 with nothing passed.
  Climb climb(std::string_view role);
  void setClimb(std::string_view role, const Climb& climb);
  // The roles standing on that layer, best first, at most `limit`.
  std::vector<Row> onLayer(int layer, int limit);

  // The monster ids of a layer's five slots, and the one that is the true monster.
  static std::vector<int> monsters(int layer);
  static int trueMonster(int layer);

  // Whether the tower is open (the --nightmare start option); closed, nobody is told of it.
  bool open() const { return m_open; }
  void setOpen(bool open) { m_open = open; }
  // Whether a role is admitted once a day (the default) or to every visit.
  bool daily() const { return m_daily; }
  void setDaily(bool daily) { m_daily = daily; }

 private:
  sqlite::Statements m_statements;
  bool m_open = false;
  bool m_daily = true;
};

}  // namespace devserver
