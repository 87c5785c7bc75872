#pragma once

#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace devserver {

// What the pets' growth keeps in tables of the accounts file: each pet's growth value, each
// role's free growth points and its pet ascensions left. Every access is a prepared statement.
class PetGrowthStore {
 public:
  // A pet's growth value before any point; the growth points and ascensions a role starts with.
  static constexpr int START_GROW = 100;
  static constexpr int START_POINTS = 10;
  static constexpr int START_FLY_PAID = 3;
  static constexpr int START_FLY_FREE = 1;

  struct Points {
    int growPoints = START_POINTS;  // free growth points
    int flyPaid = START_FLY_PAID;   // paid ascensions left
    int flyFree = START_FLY_FREE;   // free ascensions left
  };

  // Uses the open database, which outlives the store; throws std::runtime_error when the
  // tables cannot be made.
  explicit PetGrowthStore(sqlite3* db);
  ~PetGrowthStore();
  PetGrowthStore(const PetGrowthStore&) = delete;
  PetGrowthStore& operator=(const PetGrowthStore&) = delete;

  int grow(std::string_view pet);
  void setGrow(std::string_view pet, int grow);
  Points points(std::string_view role);
  void setPoints(std::string_view role, const Points& points);

 private:
  void check(int code, int expected, const char* what);

  sqlite3* m_db;
  sqlite3_stmt* m_grow = nullptr;
  sqlite3_stmt* m_setGrow = nullptr;
  sqlite3_stmt* m_points = nullptr;
  sqlite3_stmt* m_setPoints = nullptr;
};

}  // namespace devserver
