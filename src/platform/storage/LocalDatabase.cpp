/*
 * Keeps JSON values as text in one SQLite table, addressed by store and key, and carries on when
 * the file is unusable. connect() opens and checks the file, then creates the table and prepares
 * the statements. If that fails, reset() moves the file aside and connects again, with memory as
 * the last resort. Operations borrow a prepared statement, and a result code that means damage
 * also leads to reset(). The connection can thus be replaced during a call, so no statement
 * pointer may be used after a code has been checked.
 */
#include "platform/storage/LocalDatabase.h"

#include <chrono>
#include <system_error>
#include <utility>

#include <sqlite3.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

// The key covers both columns, so two stores can use the same key without clashing.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS entries ("
    " store TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,"
    " PRIMARY KEY (store, key)) WITHOUT ROWID";

// Companion files SQLite may keep beside the database; a stale one must not be applied to
// the fresh file that replaces a broken one.
constexpr const char* kCompanions[] = {"-journal", "-wal", "-shm"};

// Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 & 0xff
// = 11, which is SQLITE_CORRUPT.
bool isCorrupt(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Resets a prepared statement and its bindings on every way out.
class Use {
 public:
  explicit Use(sqlite3_stmt* statement) : m_statement(statement) {}
  ~Use() {
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
  }
  Use(const Use&) = delete;
  Use& operator=(const Use&) = delete;

 private:
  sqlite3_stmt* m_statement;
};

// Parameters count from 1. SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string
// need not outlive the call.
bool bind(sqlite3_stmt* statement, int index, const std::string& text) {
  return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                           SQLITE_TRANSIENT) == SQLITE_OK;
}

// The text is fetched before its length so that the byte count is that of the UTF-8 form. It is
// copied because SQLite's pointer lasts only until the next step or reset.
std::string columnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text != nullptr ? std::string(text, sqlite3_column_bytes(statement, column))
                         : std::string();
}

}  // namespace

struct LocalDatabase::Statements {
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* set = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* clear = nullptr;
  sqlite3_stmt* keys = nullptr;

  // Finalizing null does nothing, so this also works when prepare() stopped halfway.
  ~Statements() {
    for (sqlite3_stmt* statement : {get, set, remove, clear, keys}) sqlite3_finalize(statement);
  }

  int prepare(sqlite3* db) {
    const std::pair<sqlite3_stmt**, const char*> table[] = {
        {&get, "SELECT value FROM entries WHERE store = ?1 AND key = ?2"},
        {&set,
         "INSERT INTO entries (store, key, value) VALUES (?1, ?2, ?3)"
         " ON CONFLICT (store, key) DO UPDATE SET value = excluded.value"},
        {&remove, "DELETE FROM entries WHERE store = ?1 AND key = ?2"},
        {&clear, "DELETE FROM entries WHERE store = ?1"},
        {&keys, "SELECT key FROM entries WHERE store = ?1 ORDER BY key"},
    };
    for (const auto& [statement, sql] : table) {
      if (int rc = sqlite3_prepare_v2(db, sql, -1, statement, nullptr)) return rc;
    }
    return SQLITE_OK;
  }
};

LocalDatabasePtr LocalDatabase::open(const fs::path& file) {
  return std::make_shared<LocalDatabase>(file);
}

LocalDatabase::LocalDatabase(fs::path file) : m_file(std::move(file)) {
  if (int rc = connect(m_file)) {
    reset(std::string("cannot use ") + m_file.string() + ": " + sqlite3_errstr(rc));
  }
}

LocalDatabase::~LocalDatabase() { disconnect(); }

// Ends with everything ready or with nothing open, so a null m_statements is the sign of an
// unusable database. It overwrites m_db, so any earlier connection must be closed first.
int LocalDatabase::connect(const fs::path& file) {
  std::error_code ec;
  // The name ":memory:" has no parent and makes no folder. An error here is left to show up when
  // the file is opened.
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  int rc =
      sqlite3_open_v2(file.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_extended_result_codes(m_db, 1);
    // Waits up to 2000 ms for a lock held by another connection before giving up.
    sqlite3_busy_timeout(m_db, 2000);
    rc = sqlite3_exec(m_db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
  }
  if (rc == SQLITE_OK) {
    // A file that is not a database, or a damaged one, shows here rather than at a later
    // read.
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(m_db, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc == SQLITE_OK) {
      rc = sqlite3_step(check);
      // A sound file gives the single row "ok" and a damaged one gives descriptions of its
      // problems, so the first row decides.
      if (rc == SQLITE_ROW) rc = columnText(check, 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
    }
    sqlite3_finalize(check);
  }
  if (rc == SQLITE_OK) rc = sqlite3_exec(m_db, kSchema, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) {
    m_statements = std::make_unique<Statements>();
    rc = m_statements->prepare(m_db);
  }
  // SQLite usually hands out a connection even when opening fails, and that too must be closed.
  if (rc != SQLITE_OK) disconnect();
  return rc;
}

void LocalDatabase::disconnect() {
  // Statements go first, because sqlite3_close() refuses to close a connection that still has
  // unfinalized ones.
  m_statements.reset();
  if (m_db != nullptr) sqlite3_close(m_db);
  m_db = nullptr;
}

void LocalDatabase::reset(const std::string& reason) {
  // The file must be closed before it is renamed and replaced.
  disconnect();
  m_resetReason = reason;
  std::error_code ec;
  if (fs::exists(fs::symlink_status(m_file, ec))) {
    const auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    fs::path aside = m_file;
    // The time in milliseconds keeps files set aside at different times apart.
    aside += ".broken-" + std::to_string(stamp);
    fs::rename(m_file, aside, ec);
    if (!ec) {
      m_keptAside = aside;
      m_resetReason += "; kept aside as " + aside.string();
      for (const char* suffix : kCompanions) {
        fs::path companion = m_file;
        companion += suffix;
        // The suffix goes after the new name, so a journal still matches the database it belongs
        // to.
        fs::path companionAside = aside;
        companionAside += suffix;
        if (fs::exists(companion, ec)) fs::rename(companion, companionAside, ec);
      }
    }
  }
  if (connect(m_file) == SQLITE_OK) {
    m_resetReason += "; started an empty store file";
    return;
  }
  // If even the memory database fails, m_statements stays null and the operations return null,
  // false or an empty list.
  m_inMemory = true;
  m_resetReason += "; values are kept in memory for this run";
  connect(":memory:");
}

// Other errors, such as a lock that was not released in time, leave the database as it is.
void LocalDatabase::checkCorruption(int code) {
  if (isCorrupt(code)) reset(std::string("store file damaged: ") + sqlite3_errstr(code));
}

// Call it only after the Use block has closed, since a reset() finalizes the statement that Use
// would still touch.
bool LocalDatabase::finish(int code) {
  if (code == SQLITE_DONE) return true;
  checkCorruption(code);
  return false;
}

// Null stands for a missing key, a failed read, text that is not JSON, and a stored null alike.
nlohmann::json LocalDatabase::get(const std::string& store, const std::string& key) {
  if (!m_statements) return nullptr;
  sqlite3_stmt* statement = m_statements->get;
  std::string text;
  int rc;
  {
    Use use(statement);
    if (!bind(statement, 1, store) || !bind(statement, 2, key)) return nullptr;
    rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) text = columnText(statement, 0);
  }
  if (rc != SQLITE_ROW) {
    if (rc != SQLITE_DONE) checkCorruption(rc);
    return nullptr;
  }
  // Parsing without exceptions gives a discarded value for bad text, which is turned into null
  // below.
  nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
  return value.is_discarded() ? nlohmann::json() : value;
}

bool LocalDatabase::set(const std::string& store, const std::string& key,
                        const nlohmann::json& value) {
  if (!m_statements) return false;
  // Invalid UTF-8 is replaced rather than making dump() throw.
  const std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  sqlite3_stmt* statement = m_statements->set;
  // Stands if binding fails: finish() then returns false without taking it for damage.
  int rc = SQLITE_MISUSE;
  {
    Use use(statement);
    if (bind(statement, 1, store) && bind(statement, 2, key) && bind(statement, 3, text)) {
      rc = sqlite3_step(statement);
    }
  }
  return finish(rc);
}

// Deleting a key that is not there also ends in SQLITE_DONE, so it returns true.
bool LocalDatabase::remove(const std::string& store, const std::string& key) {
  if (!m_statements) return false;
  sqlite3_stmt* statement = m_statements->remove;
  int rc = SQLITE_MISUSE;
  {
    Use use(statement);
    if (bind(statement, 1, store) && bind(statement, 2, key)) rc = sqlite3_step(statement);
  }
  return finish(rc);
}

bool LocalDatabase::clear(const std::string& store) {
  if (!m_statements) return false;
  sqlite3_stmt* statement = m_statements->clear;
  int rc = SQLITE_MISUSE;
  {
    Use use(statement);
    if (bind(statement, 1, store)) rc = sqlite3_step(statement);
  }
  return finish(rc);
}

std::vector<std::string> LocalDatabase::keys(const std::string& store) {
  std::vector<std::string> result;
  if (!m_statements) return result;
  sqlite3_stmt* statement = m_statements->keys;
  int rc;
  {
    Use use(statement);
    if (!bind(statement, 1, store)) return result;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) result.push_back(columnText(statement, 0));
  }
  // After an error partway, the keys read so far are still returned.
  if (rc != SQLITE_DONE) checkCorruption(rc);
  return result;
}

}  // namespace platform
