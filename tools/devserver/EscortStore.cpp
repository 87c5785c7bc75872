/*
 * Keeps escort runs and each role's escort counters in two SQLite tables, and works out a run's
 * length and pay from fixed tables. The caller passes the time in as seconds; no clock is read
 * here. Listing the runs first restores seeded runners that have ended, then selects the runs
 * whose end lies ahead, so an ended run leaves the list while its row stays until overwritten or
 * deleted. Counters are saved with their day, which decides on reading whether the daily counts
 * still hold.
 */
#include "devserver/EscortStore.h"

#include <array>

#include "devserver/Options.h"

namespace devserver {

namespace {

constexpr const char* kSchemas[] = {
    "CREATE TABLE IF NOT EXISTS escort_runs ("
    " guid TEXT PRIMARY KEY, name TEXT NOT NULL, level INTEGER NOT NULL, role INTEGER NOT NULL,"
    " ends_at INTEGER NOT NULL, robbed INTEGER NOT NULL, started INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS escort_counters ("
    " guid TEXT PRIMARY KEY, day INTEGER NOT NULL, escorts INTEGER NOT NULL,"
    " robs INTEGER NOT NULL, cool_until INTEGER NOT NULL, next_role INTEGER NOT NULL)",
};

// The escort roles of the stand-in configuration (assets/dev/library.movie/config.xml, the
// quJing rows): the run's length in seconds and its silver and reputation rewards in percent
// of the level's base.
struct Role {
  int time;
  int money;
  int reputation;
};
constexpr std::array<Role, 5> kRoles{
    {{900, 100, 100}, {1200, 120, 120}, {1500, 150, 150}, {1800, 200, 200}, {2400, 300, 300}}};

// The base silver and reputation of a level: `money` and `prestige` of the stand-in humanExp
// rows, 800 + 200 × level and 10 × (level − 1) for every level a role can reach.
std::int64_t baseSilver(int level) {
  return level >= 1 && level <= Options::MAX_LEVEL ? 800 + 200 * std::int64_t{level} : 0;
}
std::int64_t baseReputation(int level) {
  return level >= 1 && level <= Options::MAX_LEVEL ? 10 * std::int64_t{level - 1} : 0;
}

// Roles count from 1 and the array from 0: role 3 gives row 2, with 1500 seconds and 150 percent.
// Roles 0 and 6 give null, which the callers turn into 0.
const Role* roleOf(int role) {
  return role >= 1 && role <= static_cast<int>(kRoles.size()) ? &kRoles[role - 1] : nullptr;
}

// The seeded runners: GUIDs of the player kind, names, levels, roles and the seconds they are
// already under way, so that they stand apart on the road.
struct Seeded {
  const char* guid;
  const char* name;
  int level;
  int role;
  int underWay;
};
constexpr Seeded kSeeded[] = {{"0000000030000001", "行者", 30, 3, 300},
                              {"0000000030000002", "<b>沙僧</b>", 45, 4, 600}};

// Whole days of 86400 seconds, so second 86399 is day 0 and 86400 is day 1; with Unix time the day
// turns at midnight UTC, not local midnight.
std::int64_t day(std::int64_t now) { return now / 86400; }

}  // namespace

EscortStore::EscortStore(sqlite3* db) : m_sql(db, "escort") {
  for (const char* schema : kSchemas) m_sql.query(schema, {});
}

int EscortStore::roleTime(int role) {
  const Role* row = roleOf(role);
  return row ? row->time : 0;
}

// Multiplied in 64 bits and divided last. Level 30 with role 3: 800 + 200 × 30 = 6800, and 6800 ×
// 150 / 100 = 10200.
int EscortStore::protectMoney(const Run& run) {
  const Role* row = roleOf(run.role);
  return row ? static_cast<int>(baseSilver(run.level) * row->money / 100) : 0;
}

int EscortStore::protectRep(const Run& run) {
  const Role* row = roleOf(run.role);
  return row ? static_cast<int>(baseReputation(run.level) * row->reputation / 100) : 0;
}

void EscortStore::seed(std::int64_t now) {
  for (const Seeded& seeded : kSeeded) {
    const auto found = run(seeded.guid);
    // A run ending exactly at now counts as ended, matching the strict comparison in runs(), so a
    // seeded runner is not missing from the list in that second.
    if (found && found->endsAt > now) continue;
    // The time under way shortens what is left: role 3 takes 1500 seconds, less 300, so the run
    // ends at now + 1200. The robbed count starts again at 0.
    putRun({seeded.guid, seeded.name, seeded.level, seeded.role,
            now + roleTime(seeded.role) - seeded.underWay, 0});
  }
}

std::vector<EscortStore::Run> EscortStore::runs(std::int64_t now) {
  seed(now);
  std::vector<Run> list;
  m_sql.query("SELECT guid, name, level, role, ends_at, robbed FROM escort_runs"
              " WHERE ends_at > ?1 ORDER BY started, guid",
              {now}, [&list](sqlite3_stmt* row) {
                list.push_back({sqlite::columnText(row, 0), sqlite::columnText(row, 1),
                                sqlite3_column_int(row, 2), sqlite3_column_int(row, 3),
                                sqlite3_column_int64(row, 4), sqlite3_column_int(row, 5)});
              });
  return list;
}

// Looks up by GUID alone, so it also finds a run that has ended; a caller who needs one under way
// has to compare endsAt.
std::optional<EscortStore::Run> EscortStore::run(std::string_view guid) {
  std::optional<Run> found;
  m_sql.query("SELECT guid, name, level, role, ends_at, robbed FROM escort_runs WHERE guid = ?1",
              {guid}, [&found](sqlite3_stmt* row) {
                found = Run{sqlite::columnText(row, 0), sqlite::columnText(row, 1),
                            sqlite3_column_int(row, 2), sqlite3_column_int(row, 3),
                            sqlite3_column_int64(row, 4), sqlite3_column_int(row, 5)};
              });
  return found;
}

// A new row's started is its end less the role's time: an end at 10000 with role 1 gives 9100.
void EscortStore::putRun(const Run& run) {
  m_sql.query("INSERT INTO escort_runs (guid, name, level, role, ends_at, robbed, started)"
              " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?5 - ?7) ON CONFLICT(guid) DO UPDATE SET"
              " name = ?2, level = ?3, role = ?4, ends_at = ?5, robbed = ?6",
              {std::string_view(run.guid), std::string_view(run.name), std::int64_t{run.level},
               std::int64_t{run.role}, run.endsAt, std::int64_t{run.robbed},
               std::int64_t{roleTime(run.role)}});
}

void EscortStore::endRun(std::string_view guid) {
  m_sql.query("DELETE FROM escort_runs WHERE guid = ?1", {guid});
}

EscortStore::Counters EscortStore::counters(std::string_view guid, std::int64_t now) {
  Counters counters;
  m_sql.query("SELECT day, escorts, robs, cool_until, next_role FROM escort_counters"
              " WHERE guid = ?1",
              {guid}, [&counters, now](sqlite3_stmt* row) {
                // The cool-down and the next role are read before the day check because they carry
                // over midnight. The early return then leaves escorts and robs at their defaults,
                // 3 and 5.
                counters.coolUntil = sqlite3_column_int64(row, 3);
                counters.nextRole = sqlite3_column_int(row, 4);
                if (sqlite3_column_int64(row, 0) != day(now)) return;
                counters.escortsLeft = sqlite3_column_int(row, 1);
                counters.robsLeft = sqlite3_column_int(row, 2);
              });
  return counters;
}

// Stamps the counts with the day of now, so they should come from counters() of the same day:
// yesterday's remainder saved today would pass as today's.
void EscortStore::putCounters(std::string_view guid, std::int64_t now, const Counters& counters) {
  m_sql.query("INSERT OR REPLACE INTO escort_counters (guid, day, escorts, robs, cool_until,"
              " next_role) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
              {guid, day(now), std::int64_t{counters.escortsLeft}, std::int64_t{counters.robsLeft},
               counters.coolUntil, std::int64_t{counters.nextRole}});
}

// Both bounds are included. Each draw advances the generator, and its constant seed makes a new
// store begin the same sequence again.
int EscortStore::drawRole() { return std::uniform_int_distribution<int>(1, TOP_ROLE)(m_draw); }

}  // namespace devserver
