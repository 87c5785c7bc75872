/*
 * Keeps the arena's ladder, its fight reports and the roles' reputation in three tables of one
 * database. The constructor makes the tables, prepares the statements and seeds the rivals, so a
 * joining role finds opponents above it. A role enters through join() at the bottom; afterwards
 * callers change a copy of its entry and store it whole with put(). Reports are only ever
 * appended, and are read back newest first or by label. Reputation has its own table, so rewriting
 * a ladder entry leaves it alone.
 */
#include "devserver/ArenaStore.h"

#include <utility>

#include <sqlite3.h>

#include "devserver/Sqlite.h"

namespace devserver {

namespace {

constexpr const char* kSchemas[] = {
    "CREATE TABLE IF NOT EXISTS arena_ranks ("
    " guid TEXT PRIMARY KEY, name TEXT NOT NULL, level INTEGER NOT NULL, model INTEGER NOT NULL,"
    " rank INTEGER NOT NULL, wins INTEGER NOT NULL, left INTEGER NOT NULL,"
    " bought INTEGER NOT NULL, cool_until INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS arena_reports ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT, owner TEXT NOT NULL, at INTEGER NOT NULL,"
    " kind INTEGER NOT NULL, other TEXT NOT NULL, other_name TEXT NOT NULL,"
    " win INTEGER NOT NULL, change INTEGER NOT NULL, new_rank INTEGER NOT NULL,"
    " label TEXT NOT NULL, data TEXT NOT NULL, body BLOB NOT NULL)",
    // One literal in parentheses: two pieces in a list read to the compiler like a lost comma.
    ("CREATE TABLE IF NOT EXISTS arena_reputation ("
     " guid TEXT PRIMARY KEY, reputation INTEGER NOT NULL)"),
};
// The order of these columns is a contract: the SELECTs and the INSERT both use this list,
// readEntry() reads it by index from 0 and put() binds it from 1. A column added or moved here
// must change in both, and in the INSERT's placeholders.
constexpr const char* kEntryColumns =
    "guid, name, level, model, rank, wins, left, bought, cool_until";
// The same contract for readReport() and addReport(). The id is left out, so SQLite assigns it on
// insert, and it serves only for ordering.
constexpr const char* kReportColumns =
    "owner, at, kind, other, other_name, win, change, new_rank, label, data, body";

// The seeded rivals: names, levels and models, from rank 0 down.
struct Rival {
  const char* name;
  int level;
  int model;
};
// The array index is the starting rank. A list shorter than SEEDED would still compile, but leave
// entries with a null name, so change the two together.
constexpr Rival kRivals[ArenaStore::SEEDED] = {
    {"擂主", 30, 3}, {"剑客", 28, 1}, {"游侠", 26, 5}, {"女侠", 24, 4}, {"刀客", 22, 2},
    {"散人", 20, 6}, {"书生", 16, 3}, {"樵夫", 12, 1}, {"渔夫", 8, 5},  {"牧童", 4, 4},
};

using sqlite::bindText;
using sqlite::columnText;
using sqlite::ResetOnExit;

// A rival's GUID carries the player kind (1) in its top bits, as the battle reports' defenders
// are read.
std::string rivalGuid(int rank) {
  // Adding 100 and dropping the first digit pads the rank to two digits: 3 gives "103", then "03",
  // and the GUID 0000000020000003. The 14 digits before it make 16 in all. This holds for ranks up
  // to 99; 100 would give "00" again.
  std::string guid = "00000000200000" + std::to_string(100 + rank).substr(1);
  return guid;
}

}  // namespace

ArenaStore::ArenaStore(sqlite3* db) : m_db(db), m_sql(db, "arena") {
  for (const char* schema : kSchemas) {
    check(sqlite3_exec(m_db, schema, nullptr, nullptr, nullptr), SQLITE_OK, "make a table");
  }
  const std::string entries = std::string("SELECT ") + kEntryColumns + " FROM arena_ranks";
  const std::string reportRows = std::string("SELECT ") + kReportColumns + " FROM arena_reports";
  const std::pair<sqlite3_stmt**, std::string> statements[] = {
      {&m_entry, entries + " WHERE guid = ?1"},
      {&m_put, std::string("INSERT OR REPLACE INTO arena_ranks (") + kEntryColumns +
                   ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"},
      {&m_ladder, entries + " WHERE rank >= ?1 ORDER BY rank LIMIT ?2"},
      {&m_count, "SELECT COUNT(*) FROM arena_ranks"},
      {&m_addReport, std::string("INSERT INTO arena_reports (") + kReportColumns +
                         ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)"},
      {&m_reports, reportRows + " WHERE owner = ?1 ORDER BY id DESC LIMIT ?2"},
      {&m_report, reportRows + " WHERE owner = ?1 AND label = ?2 ORDER BY id DESC LIMIT 1"},
  };
  for (const auto& [target, sql] : statements) {
    check(sqlite3_prepare_v2(m_db, sql.c_str(), -1, target, nullptr), SQLITE_OK, "prepare");
  }
  // Seeding goes by GUID, not by rank, so a rival that has since moved on the ladder keeps its
  // stored place when the server starts again. It uses entry() and put(), so it has to follow the
  // preparation above.
  for (int rank = 0; rank < SEEDED; ++rank) {
    if (entry(rivalGuid(rank))) continue;
    const Rival& rival = kRivals[rank];
    put({rivalGuid(rank), rival.name, rival.level, rival.model, rank, 0, CHALLENGES, 0, 0});
  }
}

ArenaStore::~ArenaStore() {
  for (sqlite3_stmt* statement :
       {m_entry, m_put, m_ladder, m_count, m_addReport, m_reports, m_report}) {
    sqlite3_finalize(statement);
  }
}

void ArenaStore::check(int code, int expected, const char* what) {
  sqlite::check(m_db, code, expected, "arena", what);
}

ArenaStore::Entry ArenaStore::readEntry(sqlite3_stmt* statement) {
  return {columnText(statement, 0),          columnText(statement, 1),
          sqlite3_column_int(statement, 2),  sqlite3_column_int(statement, 3),
          sqlite3_column_int(statement, 4),  sqlite3_column_int(statement, 5),
          sqlite3_column_int(statement, 6),  sqlite3_column_int(statement, 7),
          sqlite3_column_int64(statement, 8)};
}

// The returned entry is built before the reset runs at the end of the scope, so the row is still
// valid while it is read.
std::optional<ArenaStore::Entry> ArenaStore::entry(std::string_view guid) {
  ResetOnExit reset{m_entry};
  bindText(m_entry, 1, guid);
  if (sqlite3_step(m_entry) != SQLITE_ROW) return std::nullopt;
  return readEntry(m_entry);
}

ArenaStore::Entry ArenaStore::join(std::string_view guid, std::string_view name, int level,
                                   int model) {
  if (auto found = entry(guid)) {
    // The fresh level goes only into the returned copy; the stored row changes when a caller
    // passes the entry to put(). The name and model stay as they were at joining.
    found->level = level;
    return *found;
  }
  // Ranks count from 0, so the number of rows is the first free rank at the bottom: with only the
  // ten rivals stored, the first role to join gets rank 10. This relies on ranks having no gaps
  // and on rows not being removed.
  int count = 0;
  {
    ResetOnExit reset{m_count};
    if (sqlite3_step(m_count) == SQLITE_ROW) count = sqlite3_column_int(m_count, 0);
  }
  // The fields after the rank take the defaults that Entry declares.
  Entry joined{std::string(guid), std::string(name), level, model, count};
  put(joined);
  return joined;
}

// Replaces the whole row of the GUID, so pass a complete entry, best one read just before. The
// table does not force ranks to be unique: when two entries trade places, the caller must store
// both.
void ArenaStore::put(const Entry& entry) {
  ResetOnExit reset{m_put};
  bindText(m_put, 1, entry.guid);
  bindText(m_put, 2, entry.name);
  sqlite3_bind_int(m_put, 3, entry.level);
  sqlite3_bind_int(m_put, 4, entry.model);
  sqlite3_bind_int(m_put, 5, entry.rank);
  sqlite3_bind_int(m_put, 6, entry.wins);
  sqlite3_bind_int(m_put, 7, entry.left);
  sqlite3_bind_int(m_put, 8, entry.bought);
  sqlite3_bind_int64(m_put, 9, entry.coolUntil);
  check(sqlite3_step(m_put), SQLITE_DONE, "store a rank");
}

// Here first is a rank, not a row offset: ladder(3, 5) gives ranks 3 to 7 while there are no gaps,
// and fewer entries near the bottom.
std::vector<ArenaStore::Entry> ArenaStore::ladder(int first, int count) {
  std::vector<Entry> entries;
  ResetOnExit reset{m_ladder};
  sqlite3_bind_int(m_ladder, 1, first);
  sqlite3_bind_int(m_ladder, 2, count);
  while (sqlite3_step(m_ladder) == SQLITE_ROW) entries.push_back(readEntry(m_ladder));
  return entries;
}

void ArenaStore::addReport(const Report& report) {
  ResetOnExit reset{m_addReport};
  bindText(m_addReport, 1, report.owner);
  sqlite3_bind_int64(m_addReport, 2, report.at);
  sqlite3_bind_int(m_addReport, 3, report.kind);
  bindText(m_addReport, 4, report.other);
  bindText(m_addReport, 5, report.otherName);
  sqlite3_bind_int(m_addReport, 6, report.win ? 1 : 0);
  sqlite3_bind_int(m_addReport, 7, report.change);
  sqlite3_bind_int(m_addReport, 8, report.newRank);
  bindText(m_addReport, 9, report.label);
  bindText(m_addReport, 10, report.data);
  // SQLITE_TRANSIENT makes SQLite take its own copy of the body, so the statement keeps no pointer
  // into the caller's report.
  sqlite3_bind_blob(m_addReport, 11, report.body.data(), static_cast<int>(report.body.size()),
                    SQLITE_TRANSIENT);
  check(sqlite3_step(m_addReport), SQLITE_DONE, "store a report");
}

ArenaStore::Report ArenaStore::readReport(sqlite3_stmt* statement) {
  Report report{columnText(statement, 0),
                sqlite3_column_int64(statement, 1),
                sqlite3_column_int(statement, 2),
                columnText(statement, 3),
                columnText(statement, 4),
                sqlite3_column_int(statement, 5) != 0,
                sqlite3_column_int(statement, 6),
                sqlite3_column_int(statement, 7),
                columnText(statement, 8),
                columnText(statement, 9),
                {}};
  // SQLite returns a null pointer for a blob of no bytes, in which case the body stays empty. The
  // bytes belong to the statement only until its next step or reset, hence the copy.
  const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, 10));
  if (bytes != nullptr) report.body.assign(bytes, bytes + sqlite3_column_bytes(statement, 10));
  return report;
}

// Newest first by id, the order of storing, whatever times the reports carry.
std::vector<ArenaStore::Report> ArenaStore::reports(std::string_view owner, int count) {
  std::vector<Report> list;
  ResetOnExit reset{m_reports};
  bindText(m_reports, 1, owner);
  sqlite3_bind_int(m_reports, 2, count);
  while (sqlite3_step(m_reports) == SQLITE_ROW) list.push_back(readReport(m_reports));
  return list;
}

// Labels are not unique in the table; when an owner has several reports with one label, the last
// stored is returned. A report is found only under its own owner.
std::optional<ArenaStore::Report> ArenaStore::report(std::string_view owner,
                                                     std::string_view label) {
  ResetOnExit reset{m_report};
  bindText(m_report, 1, owner);
  bindText(m_report, 2, label);
  if (sqlite3_step(m_report) != SQLITE_ROW) return std::nullopt;
  return readReport(m_report);
}

std::int64_t ArenaStore::reputation(std::string_view guid) {
  // Stays 0 when the role has no row, since the callback then never runs.
  std::int64_t out = 0;
  m_sql.query("SELECT reputation FROM arena_reputation WHERE guid = ?1", {guid},
              [&out](sqlite3_stmt* row) { out = sqlite3_column_int64(row, 0); });
  return out;
}

// Stores the new amount outright rather than adding to it, so a caller granting reputation reads
// the old value first.
void ArenaStore::setReputation(std::string_view guid, std::int64_t reputation) {
  m_sql.query("INSERT OR REPLACE INTO arena_reputation (guid, reputation) VALUES (?1, ?2)",
              {guid, reputation});
}

}  // namespace devserver
