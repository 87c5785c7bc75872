#pragma once

#include <cstdint>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace devserver {

// How often each role did each counted activity on its last day of it, in a table of the
// accounts file. A count of another day than the one asked about reads as 0, so the counts
// start anew with each day; reset() clears them all at once for a day boundary set by hand.
class DailyCountStore {
 public:
  enum Kind { ARENA = 0, ESCORT = 1, TOWER = 2, POOL = 3, INCENSE = 4 };

  // Uses the open database, which outlives the store; throws std::runtime_error when the
  // table cannot be made.
  explicit DailyCountStore(sqlite3* db);
  ~DailyCountStore();
  DailyCountStore(const DailyCountStore&) = delete;
  DailyCountStore& operator=(const DailyCountStore&) = delete;

  // The times the role did it on the day (days of server time).
  int count(std::string_view role, Kind kind, std::int64_t day);
  // One more time on the day.
  void add(std::string_view role, Kind kind, std::int64_t day);
  // Every count of every role back to 0.
  void reset();

 private:
  void check(int code, int expected, const char* what);

  sqlite3* m_db;
  sqlite3_stmt* m_get = nullptr;
  sqlite3_stmt* m_add = nullptr;
};

}  // namespace devserver
