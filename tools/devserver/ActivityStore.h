#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace devserver {

// What each role took of the daily rewards, in a table of the accounts file: a mark per
// thing taken ("active:2@20261229" for today's third active chest, "gift:3@..." for a claimed
// pack), with the time it was set, in seconds of the system clock.
class ActivityStore {
 public:
  // Uses the open database, which outlives the store; throws std::runtime_error when the
  // table cannot be made.
  explicit ActivityStore(sqlite3* db);
  ~ActivityStore();
  ActivityStore(const ActivityStore&) = delete;
  ActivityStore& operator=(const ActivityStore&) = delete;

  // The time the mark was set, or none.
  std::optional<std::int64_t> marked(std::string_view role, std::string_view what);
  // Sets the mark unless it is set.
  void mark(std::string_view role, std::string_view what, std::int64_t at);

 private:
  void check(int code, int expected, const char* what);

  sqlite3* m_db;
  sqlite3_stmt* m_get = nullptr;
  sqlite3_stmt* m_put = nullptr;
};

}  // namespace devserver
