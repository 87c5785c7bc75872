#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string_view>

#include "devserver/Sqlite.h"

struct sqlite3;

namespace devserver {

// Each role's research in a table of the accounts file: the level of technologies 1 to 5 and
// when a running upgrade ends. The technology rows match the stand-in configuration's
// `Technologys` and their level sections.
class ProgressStore {
 public:
  static constexpr int FIRST_TECH = 1;
  static constexpr int LAST_TECH = 5;
  static constexpr int MAX_LEVEL = 100;

  struct Tech {
    int level = 0;
    std::int64_t endsAt = 0;  // unix seconds; 0 when no upgrade runs
  };

  // The player level a technology opens at; 0 for an unknown id.
  static int openLevel(int id);
  // Seconds an upgrade from that level takes.
  static int upgradeSeconds(int level);

  // Uses the open database, which outlives the store; throws std::runtime_error when the
  // table cannot be made.
  explicit ProgressStore(sqlite3* db);
  ProgressStore(const ProgressStore&) = delete;
  ProgressStore& operator=(const ProgressStore&) = delete;

  // Technologies 1 to 5 of the role, each at level 0 until stored.
  std::map<int, Tech> techs(std::string_view role);
  void setTech(std::string_view role, int id, const Tech& tech);

 private:
  sqlite::Statements m_sql;
};

}  // namespace devserver
