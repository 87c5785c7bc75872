#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include <sqlite3.h>

namespace devserver::sqlite {

// Resets a statement and its bindings when the scope ends, whatever happened.
struct ResetOnExit {
  sqlite3_stmt* statement;
  ~ResetOnExit() {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  }
};

inline void bindText(sqlite3_stmt* statement, int index, std::string_view text) {
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

inline std::string columnText(sqlite3_stmt* statement, int index) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
  return text == nullptr ? std::string()
                         : std::string(text, sqlite3_column_bytes(statement, index));
}

// Throws "<store>: cannot <what>: <the database's message>" unless code is the expected one.
inline void check(sqlite3* db, int code, int expected, const char* store, const char* what) {
  if (code != expected) {
    throw std::runtime_error(std::string(store) + ": cannot " + what + ": " + sqlite3_errmsg(db));
  }
}

// A store's statements, each prepared on first use and finalized with the cache.
class Statements {
 public:
  using Bound = std::variant<std::int64_t, std::string_view>;

  // `store` names the store in the errors thrown.
  Statements(sqlite3* db, const char* store) : m_db(db), m_store(store) {}
  ~Statements() {
    for (auto& [sql, statement] : m_cache) sqlite3_finalize(statement);
  }
  Statements(const Statements&) = delete;
  Statements& operator=(const Statements&) = delete;

  // Runs the statement of the text with the values bound in order, hands each row to `row`
  // and resets it; throws when it cannot be prepared or fails.
  void query(const std::string& sql, std::initializer_list<Bound> values,
             const std::function<void(sqlite3_stmt*)>& row = {}) {
    auto found = m_cache.find(sql);
    if (found == m_cache.end()) {
      sqlite3_stmt* statement = nullptr;
      check(m_db, sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK,
            m_store, "prepare");
      found = m_cache.emplace(sql, statement).first;
    }
    sqlite3_stmt* statement = found->second;
    ResetOnExit reset{statement};
    int index = 1;
    for (const Bound& value : values) {
      if (const auto* number = std::get_if<std::int64_t>(&value)) {
        sqlite3_bind_int64(statement, index++, *number);
      } else {
        bindText(statement, index++, std::get<std::string_view>(value));
      }
    }
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
      if (row) row(statement);
    }
    check(m_db, code, SQLITE_DONE, m_store, "run a statement");
  }

 private:
  sqlite3* m_db;
  const char* m_store;
  std::map<std::string, sqlite3_stmt*> m_cache;
};

// Opens the file (made with its folder when missing) and runs the schema statement.
inline sqlite3* openWithSchema(const std::filesystem::path& file, const char* store,
                               const char* schema) {
  std::error_code ignored;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    throw std::runtime_error(std::string(store) + ": cannot open " + file.string() + ": " +
                             message);
  }
  // Tests and tools open the file beside the running server: wait out its writes, which a
  // loaded machine can stretch past a second.
  sqlite3_busy_timeout(db, 5000);
  sqlite3_stmt* statement = nullptr;
  int code = sqlite3_prepare_v2(db, schema, -1, &statement, nullptr);
  if (code == SQLITE_OK) code = sqlite3_step(statement) == SQLITE_DONE ? SQLITE_OK : SQLITE_ERROR;
  sqlite3_finalize(statement);
  if (code != SQLITE_OK) {
    const std::string message = sqlite3_errmsg(db);
    sqlite3_close(db);
    throw std::runtime_error(std::string(store) + ": cannot create the table: " + message);
  }
  return db;
}

}  // namespace devserver::sqlite
