#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/Sqlite.h"

struct sqlite3;

namespace devserver {

// The world-boss event in tables of the accounts file: the boss town it runs in, when its
// boss starts and when it ends (server seconds), the boss's life, and each role's damage.
class WorldBossStore {
 public:
  // The stand-in boss town (type 2) and its boss's monster group.
  static constexpr int TOWN = 8;
  static constexpr int GROUP = 1001;
  static constexpr int LIFE = 30000;
  static constexpr int LEVEL = 40;
  static constexpr const char* NAME = "天魔龙";

  struct Event {
    int town = 0;
    std::int64_t startAt = 0;
    std::int64_t endAt = 0;
    int life = 0;
    int lifeMax = 0;
  };
  struct Damage {
    std::string role;
    std::string name;
    int hurt = 0;
  };

  // Uses the open database, which outlives the store; throws std::runtime_error when the
  // tables cannot be made.
  explicit WorldBossStore(sqlite3* db);

  // Opens the event anew: full life, no damage.
  void open(int town, std::int64_t startAt, std::int64_t endAt);
  // The event open at that moment; none before one opened or after its end.
  std::optional<Event> current(std::int64_t now);
  // The role's blow: the life falls by it, at least to 0, and the role's damage grows by what
  // the boss lost; the life left.
  int hit(std::string_view role, std::string_view name, int damage);
  // The damage ranking, largest first.
  std::vector<Damage> damages();

 private:
  sqlite::Statements m_statements;
};

}  // namespace devserver
