#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/storage/declarations.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The SQLite file that holds every named local store: one row per store and key, the value
// kept as JSON text. Every change is one transaction with synchronous FULL, so a change that
// returned survives a crash of the process.
//
// A file that cannot be opened or read as this database is moved aside (renamed with a
// ".broken-<time>" suffix, never deleted) and replaced by an empty one; when even that
// fails, the stores live in memory for this run. Both are reported through resetReason().
class LocalDatabase {
 public:
  static constexpr const char* FILE_NAME = "local-stores.sqlite";

  static LocalDatabasePtr open(const std::filesystem::path& file);
  explicit LocalDatabase(std::filesystem::path file);
  ~LocalDatabase();
  LocalDatabase(const LocalDatabase&) = delete;
  LocalDatabase& operator=(const LocalDatabase&) = delete;

  // --- Health
  // Empty while the file was used as found; otherwise what went wrong and what was done.
  const std::string& resetReason() const { return m_resetReason; }
  // Where the broken file was moved, when it was.
  const std::optional<std::filesystem::path>& keptAside() const { return m_keptAside; }
  bool inMemory() const { return m_inMemory; }

  // --- Values; false from a change means it did not reach the disk.
  nlohmann::json get(const std::string& store, const std::string& key);
  bool set(const std::string& store, const std::string& key, const nlohmann::json& value);
  bool remove(const std::string& store, const std::string& key);
  bool clear(const std::string& store);
  std::vector<std::string> keys(const std::string& store);

 private:
  struct Statements;

  // Opens the file and prepares the statements; the SQLite result code on failure.
  int connect(const std::filesystem::path& file);
  void disconnect();
  // Moves the broken file aside and starts an empty database.
  void reset(const std::string& reason);
  // The outcome of a change's step, once its statement is reset.
  bool finish(int code);
  // Resets the database when a failed step found it corrupt.
  void checkCorruption(int code);

  std::filesystem::path m_file;
  sqlite3* m_db = nullptr;
  std::unique_ptr<Statements> m_statements;
  std::string m_resetReason;
  std::optional<std::filesystem::path> m_keptAside;
  bool m_inMemory = false;
};

}  // namespace platform
