/*
 * Keeps families, their members, pending requests, event log and per-role purses and incense in
 * SQLite, and reads them back as plain structs. Almost every method is one statement that goes
 * through query(), which binds the values to the parameters in order and passes each row to a
 * lambda that fills the result. Nothing is cached: a struct handed out is a copy, and a change to
 * it lasts only once the matching save method has run. Rules such as one family per role or one
 * family per name come from the table keys, so the save methods lean on conflict clauses instead
 * of looking first.
 */
#include "devserver/FamilyStore.h"

#include <algorithm>

#include <sqlite3.h>

#include "devserver/FamilyRules.h"
#include "devserver/Sqlite.h"

namespace devserver {

namespace {

// The keys carry rules the code relies on: role alone is the key of family_members, so a role
// cannot have rows in two families, while applicants and invitations are keyed by family and role,
// so a role can wait at several families at once. Event ids only grow, which lets events() sort by
// id even when several events share one second.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS families ("
    " guid TEXT PRIMARY KEY, name TEXT NOT NULL UNIQUE, logo INTEGER NOT NULL,"
    " leader TEXT NOT NULL, creator TEXT NOT NULL, created INTEGER NOT NULL,"
    " level INTEGER NOT NULL, exp INTEGER NOT NULL, activity INTEGER NOT NULL,"
    " refuses INTEGER NOT NULL, placard TEXT NOT NULL, group_number TEXT NOT NULL,"
    " city INTEGER NOT NULL, guard_level INTEGER NOT NULL, leader_changed INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS family_members ("
    " role TEXT PRIMARY KEY, family TEXT NOT NULL, post INTEGER NOT NULL,"
    " contribution_today INTEGER NOT NULL, contribution_total INTEGER NOT NULL,"
    " donation_today INTEGER NOT NULL, donation_total INTEGER NOT NULL,"
    " joined INTEGER NOT NULL, offline INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS family_applicants ("
    " family TEXT NOT NULL, role TEXT NOT NULL, applied INTEGER NOT NULL,"
    " PRIMARY KEY (family, role));"
    "CREATE TABLE IF NOT EXISTS family_invitations ("
    " family TEXT NOT NULL, role TEXT NOT NULL, inviter TEXT NOT NULL,"
    " PRIMARY KEY (family, role));"
    "CREATE TABLE IF NOT EXISTS family_events ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT, family TEXT NOT NULL, type INTEGER NOT NULL,"
    " time INTEGER NOT NULL, content TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS family_purses ("
    " role TEXT PRIMARY KEY, beads INTEGER NOT NULL, contribution INTEGER NOT NULL,"
    " prayers INTEGER NOT NULL)";

// The order here is a contract: familyRow() reads these columns by position, 0 for guid to 14 for
// leader_changed, and save() binds its values in the same order. A column added or moved has to
// change in all three places, and in the update list of save().
constexpr const char* kFamilyColumns =
    "guid, name, logo, leader, creator, created, level, exp, activity, refuses, placard,"
    " group_number, city, guard_level, leader_changed";
// Shared in the same way by memberRow() and saveMember(); the positions 0 to 8 must match in both.
constexpr const char* kMemberColumns =
    "role, family, post, contribution_today, contribution_total, donation_today,"
    " donation_total, joined, offline";

using sqlite::columnText;

FamilyStore::Family familyRow(sqlite3_stmt* row) {
  FamilyStore::Family family;
  family.guid = columnText(row, 0);
  family.name = columnText(row, 1);
  family.logo = sqlite3_column_int(row, 2);
  family.leader = columnText(row, 3);
  family.creator = columnText(row, 4);
  family.created = sqlite3_column_int64(row, 5);
  family.level = sqlite3_column_int(row, 6);
  family.exp = sqlite3_column_int64(row, 7);
  family.activity = sqlite3_column_int64(row, 8);
  family.refusesApplications = sqlite3_column_int(row, 9) != 0;
  family.placard = columnText(row, 10);
  family.groupNumber = columnText(row, 11);
  family.city = sqlite3_column_int(row, 12);
  family.guardLevel = sqlite3_column_int(row, 13);
  family.leaderChanged = sqlite3_column_int64(row, 14);
  return family;
}

FamilyStore::Member memberRow(sqlite3_stmt* row) {
  FamilyStore::Member member;
  member.role = columnText(row, 0);
  member.family = columnText(row, 1);
  member.post = sqlite3_column_int(row, 2);
  member.contributionToday = sqlite3_column_int64(row, 3);
  member.contributionTotal = sqlite3_column_int64(row, 4);
  member.donationToday = sqlite3_column_int64(row, 5);
  member.donationTotal = sqlite3_column_int64(row, 6);
  member.joined = sqlite3_column_int64(row, 7);
  member.offline = sqlite3_column_int64(row, 8);
  return member;
}

// Puts the column list in front of the rest of a query, so that each reader of a table gets the
// columns in the order its row function expects.
std::string select(const char* columns, const char* rest) {
  return std::string("SELECT ") + columns + " " + rest;
}

// Each role's offerings of its last day of offering.
constexpr const char* kIncenseSchema =
    "CREATE TABLE IF NOT EXISTS family_incense ("
    " role TEXT PRIMARY KEY, day INTEGER NOT NULL, used INTEGER NOT NULL,"
    " bought INTEGER NOT NULL)";

}  // namespace

// Both schemas use IF NOT EXISTS, so opening an existing file keeps its rows, but it also means
// that an edited column list does not alter a table that is already there. The texts hold DDL
// rather than row queries and run through sqlite3_exec, which carries out every statement of a
// text in turn.
FamilyStore::FamilyStore(sqlite3* db) : m_db(db), m_statements(db, "family") {
  check(sqlite3_exec(m_db, kSchema, nullptr, nullptr, nullptr), SQLITE_OK, "make the tables");
  check(sqlite3_exec(m_db, kIncenseSchema, nullptr, nullptr, nullptr), SQLITE_OK,
        "make the incense table");
}

FamilyStore::~FamilyStore() = default;

void FamilyStore::check(int code, int expected, const char* what) {
  sqlite::check(m_db, code, expected, "family", what);
}

void FamilyStore::query(const std::string& sql,
                        std::initializer_list<sqlite::Statements::Bound> values,
                        const std::function<void(sqlite3_stmt*)>& row) {
  m_statements.query(sql, values, row);
}

// Expects a query that matches one row at most, as those on guid and name do by their unique keys;
// with more rows the last would win. No row leaves the result empty.
std::optional<FamilyStore::Family> FamilyStore::oneFamily(const std::string& sql,
                                                          std::string_view key) {
  std::optional<Family> family;
  query(sql, {key}, [&family](sqlite3_stmt* row) { family = familyRow(row); });
  return family;
}

// Collects only column 0 of each row, so the query must select the wanted text first; the order of
// the result is that of the query.
std::vector<std::string> FamilyStore::texts(const std::string& sql, std::string_view key) {
  std::vector<std::string> out;
  query(sql, {key}, [&out](sqlite3_stmt* row) { out.push_back(columnText(row, 0)); });
  return out;
}

std::optional<FamilyStore::Family> FamilyStore::family(std::string_view guid) {
  return oneFamily(select(kFamilyColumns, "FROM families WHERE guid = ?1"), guid);
}

std::optional<FamilyStore::Family> FamilyStore::familyByName(std::string_view name) {
  return oneFamily(select(kFamilyColumns, "FROM families WHERE name = ?1"), name);
}

// Experience counts only between families of equal level: level 3 with 20 exp stands above level 2
// with 900. The rowid settles families of the same level, exp and founding second, so the order
// stays the same from call to call.
std::vector<FamilyStore::Family> FamilyStore::ranked() {
  std::vector<Family> out;
  query(select(kFamilyColumns, "FROM families ORDER BY level DESC, exp DESC, created, rowid"), {},
        [&out](sqlite3_stmt* row) { out.push_back(familyRow(row)); });
  return out;
}

// The numbered parameters let the update part reuse the values bound for the insert, so each is
// bound once. Only a clash on guid turns into an update; INSERT OR REPLACE would instead delete
// another family's row that holds the same name.
void FamilyStore::save(const Family& f) {
  // An update keeps the row, and so its place among families founded in the same second; a
  // name another family holds fails.
  query(
      std::string("INSERT INTO families (") + kFamilyColumns +
          ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15)"
          " ON CONFLICT (guid) DO UPDATE SET name = ?2, logo = ?3, leader = ?4, creator = ?5,"
          " created = ?6, level = ?7, exp = ?8, activity = ?9, refuses = ?10, placard = ?11,"
          " group_number = ?12, city = ?13, guard_level = ?14, leader_changed = ?15",
      {f.guid, f.name, std::int64_t{f.logo}, f.leader, f.creator, f.created, std::int64_t{f.level},
       f.exp, f.activity, std::int64_t{f.refusesApplications ? 1 : 0}, f.placard, f.groupNumber,
       std::int64_t{f.city}, std::int64_t{f.guardLevel}, f.leaderChanged});
}

// Removes the rows of five tables that name the family. Purses and incense are keyed by role
// alone, so former members keep their beads, contribution and offerings.
void FamilyStore::dismiss(std::string_view guid) {
  for (const char* sql :
       {"DELETE FROM families WHERE guid = ?1", "DELETE FROM family_members WHERE family = ?1",
        "DELETE FROM family_applicants WHERE family = ?1",
        "DELETE FROM family_invitations WHERE family = ?1",
        "DELETE FROM family_events WHERE family = ?1"}) {
    query(sql, {guid});
  }
}

std::optional<FamilyStore::Member> FamilyStore::memberOf(std::string_view role) {
  std::optional<Member> member;
  query(select(kMemberColumns, "FROM family_members WHERE role = ?1"), {role},
        [&member](sqlite3_stmt* row) { member = memberRow(row); });
  return member;
}

// With the posts 3, 2 and 1 the leader comes first, then the elders, then the members, each group
// by join time.
std::vector<FamilyStore::Member> FamilyStore::members(std::string_view family) {
  std::vector<Member> out;
  query(select(kMemberColumns, "FROM family_members WHERE family = ?1 ORDER BY post DESC, joined"),
        {family}, [&out](sqlite3_stmt* row) { out.push_back(memberRow(row)); });
  return out;
}

// The role is the key, so saving a member with another family moves it there and drops the old
// row. Every counter is written from the struct; load the member first when only one field is to
// change.
void FamilyStore::saveMember(const Member& m) {
  query(std::string("INSERT OR REPLACE INTO family_members (") + kMemberColumns +
            ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
        {m.role, m.family, std::int64_t{m.post}, m.contributionToday, m.contributionTotal,
         m.donationToday, m.donationTotal, m.joined, m.offline});
}

void FamilyStore::removeMember(std::string_view role) {
  query("DELETE FROM family_members WHERE role = ?1", {role});
}

// A plain update: for a role in no family it matches no row and creates none.
void FamilyStore::setOffline(std::string_view role, std::int64_t time) {
  query("UPDATE family_members SET offline = ?2 WHERE role = ?1", {role, time});
}

// The rowid orders applicants who applied within the same second.
std::vector<std::string> FamilyStore::applicants(std::string_view family) {
  return texts("SELECT role FROM family_applicants WHERE family = ?1 ORDER BY applied, rowid",
               family);
}

std::vector<std::string> FamilyStore::applications(std::string_view role) {
  return texts("SELECT family FROM family_applicants WHERE role = ?1 ORDER BY applied, rowid",
               role);
}

// A repeated application is ignored rather than replaced, so the first time stands: a role that
// applied at 100 and again at 500 keeps its place from 100.
void FamilyStore::addApplicant(std::string_view family, std::string_view role, std::int64_t time) {
  query("INSERT OR IGNORE INTO family_applicants (family, role, applied) VALUES (?1, ?2, ?3)",
        {family, role, time});
}

bool FamilyStore::removeApplicant(std::string_view family, std::string_view role) {
  query("DELETE FROM family_applicants WHERE family = ?1 AND role = ?2", {family, role});
  // sqlite3_changes reports on the latest insert, update or delete of the connection, so it has to
  // be read before any other such statement runs.
  return sqlite3_changes(m_db) > 0;
}

// Both deletes go by role alone and so reach every family, not just the one being joined.
void FamilyStore::clearPending(std::string_view role) {
  query("DELETE FROM family_applicants WHERE role = ?1", {role});
  query("DELETE FROM family_invitations WHERE role = ?1", {role});
}

// A second invitation from the same family replaces the first, so the row names the latest
// inviter.
void FamilyStore::addInvitation(std::string_view family, std::string_view role,
                                std::string_view inviter) {
  query("INSERT OR REPLACE INTO family_invitations (family, role, inviter) VALUES (?1, ?2, ?3)",
        {family, role, inviter});
}

bool FamilyStore::hasInvitation(std::string_view family, std::string_view role) {
  bool found = false;
  query("SELECT 1 FROM family_invitations WHERE family = ?1 AND role = ?2", {family, role},
        [&found](sqlite3_stmt*) { found = true; });
  return found;
}

void FamilyStore::addEvent(std::string_view family, const Event& event) {
  query("INSERT INTO family_events (family, type, time, content) VALUES (?1, ?2, ?3, ?4)",
        {family, std::int64_t{event.type}, event.time, event.content});
}

// The inner query takes the newest rows and the outer one turns them round. With ids 4, 7, 9 and
// 12 and a count of 2, the inner yields 12 and 9, the result 9 and 12. A count of 0 gives nothing;
// a negative one means no limit to SQLite.
std::vector<FamilyStore::Event> FamilyStore::events(std::string_view family, int count) {
  std::vector<Event> out;
  query(
      "SELECT type, time, content FROM (SELECT id, type, time, content FROM family_events"
      " WHERE family = ?1 ORDER BY id DESC LIMIT ?2) ORDER BY id",
      {family, std::int64_t{count}}, [&out](sqlite3_stmt* row) {
        out.push_back(
            {sqlite3_column_int(row, 0), sqlite3_column_int64(row, 1), columnText(row, 2)});
      });
  return out;
}

// Starts from the values of a role without a row and lets a stored row overwrite all three.
// Nothing is written here, so the starting beads reach the table only with savePurse().
FamilyStore::Purse FamilyStore::purse(std::string_view role) {
  Purse purse{.beads = FamilyRules::START_BEADS};
  query("SELECT beads, contribution, prayers FROM family_purses WHERE role = ?", {role},
        [&purse](sqlite3_stmt* row) {
          purse.beads = sqlite3_column_int64(row, 0);
          purse.contribution = sqlite3_column_int64(row, 1);
          purse.prayers = sqlite3_column_int64(row, 2);
        });
  // The floor applies to stored and starting beads alike: with a least of 1000, a stored 200 reads
  // as 1000. A caller that then spends 300 and saves stores 700, which reads as 1000 again.
  purse.beads = std::max(purse.beads, m_leastBeads);
  return purse;
}

// Replaces the whole row, so pass a purse read from purse() and changed, or the other two amounts
// are lost.
void FamilyStore::savePurse(std::string_view role, const Purse& purse) {
  query(
      "INSERT OR REPLACE INTO family_purses (role, beads, contribution, prayers)"
      " VALUES (?, ?, ?, ?)",
      {role, purse.beads, purse.contribution, purse.prayers});
}

// The day is part of the condition, so a new day needs no reset: after 3 offerings saved for day
// 100, asking for day 101 finds no row and returns zeros with day 101 filled in, ready to be
// counted up and saved.
FamilyStore::Incense FamilyStore::incense(std::string_view role, std::int64_t day) {
  Incense found{day, 0, 0};
  query("SELECT used, bought FROM family_incense WHERE role = ?1 AND day = ?2", {role, day},
        [&](sqlite3_stmt* row) {
          found.used = sqlite3_column_int(row, 0);
          found.bought = sqlite3_column_int(row, 1);
        });
  return found;
}

// One row per role: saving a new day overwrites the previous one, whose counts then read as zero.
void FamilyStore::saveIncense(std::string_view role, const Incense& incense) {
  query("INSERT OR REPLACE INTO family_incense (role, day, used, bought) VALUES (?1, ?2, ?3, ?4)",
        {role, incense.day, std::int64_t{incense.used}, std::int64_t{incense.bought}});
}

}  // namespace devserver
