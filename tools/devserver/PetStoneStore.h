#pragma once

#include <array>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace devserver {

// The stones set in each pet's five holes, in a table of the accounts file; every access is a
// prepared statement.
class PetStoneStore {
 public:
  static constexpr int HOLES = 5;
  static constexpr int EMPTY = -1;
  // The pet level at which each hole opens; the same rows as the SpiritStoneEquips of the
  // stand-in game configuration (assets/dev/library.movie/config.xml).
  static constexpr std::array<int, HOLES> OPEN_LEVEL{1, 10, 20, 30, 40};

  // Uses the open database, which outlives the store; throws std::runtime_error when the
  // table cannot be made.
  explicit PetStoneStore(sqlite3* db);
  ~PetStoneStore();
  PetStoneStore(const PetStoneStore&) = delete;
  PetStoneStore& operator=(const PetStoneStore&) = delete;

  // The holes open at that pet level.
  static int openHoles(int level);
  std::array<int, HOLES> holes(std::string_view pet);
  void set(std::string_view pet, int hole, int stone);

 private:
  void check(int code, int expected, const char* what);

  sqlite3* m_db;
  sqlite3_stmt* m_holes = nullptr;
  sqlite3_stmt* m_set = nullptr;
};

}  // namespace devserver
