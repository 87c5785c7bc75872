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
// pack), with the time it was set, in seconds of the system clock; and in a second table the
// role's running totals, such as the active value spent in the shop.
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

  // A running total of the role ("spent@202612" for the month's spent active value), 0 until
  // first added to.
  std::int64_t total(std::string_view role, std::string_view what);
  void add(std::string_view role, std::string_view what, std::int64_t amount);

 private:
  void check(int code, int expected, const char* what);

  sqlite3* m_db;
  sqlite3_stmt* m_get = nullptr;
  sqlite3_stmt* m_put = nullptr;
  sqlite3_stmt* m_total = nullptr;
  sqlite3_stmt* m_add = nullptr;
};

}  // namespace devserver
