/*
 * Stores the formations and formation skills of a role in two SQLite tables. The slots of a
 * formation are packed into two comma-separated texts, written by joined() and unpacked by row().
 * Reading has defaults for a new role, but they differ: list() writes its starting formations to
 * the table, while skills() makes up its first entry in memory and stores nothing. Call list() for
 * a role before put() or activate(), because it gives out the starting set just when the role has
 * no row at all.
 */
#include "devserver/FormationStore.h"

#include <cstdlib>
#include <utility>

#include <sqlite3.h>

#include "core/protocols/DataUtils.h"
#include "devserver/Sqlite.h"
#include "formation/DeployType.h"

namespace devserver {

namespace {

// Two statements in one text, which sqlite3_exec runs one after the other; sqlite3_prepare_v2
// would compile the first alone.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS formations ("
    " role TEXT NOT NULL,"
    " formation_id INTEGER NOT NULL,"
    " level INTEGER NOT NULL,"
    " active INTEGER NOT NULL,"
    " skills TEXT NOT NULL,"
    " units TEXT NOT NULL,"
    " PRIMARY KEY (role, formation_id));"
    "CREATE TABLE IF NOT EXISTS formation_skills ("
    " role TEXT NOT NULL,"
    " place INTEGER NOT NULL,"
    " skill_id INTEGER NOT NULL,"
    " learned INTEGER NOT NULL,"
    " PRIMARY KEY (role, place))";

using sqlite::bindText;
using sqlite::columnText;
using sqlite::ResetOnExit;

// The slots' values as one comma-separated text.
template <class Value, class Write>
std::string joined(const std::array<Value, StoredFormation::SLOTS>& values, Write write) {
  std::string text;
  for (const Value& value : values) text += (text.empty() ? "" : ",") + write(value);
  return text;
}

// Reads the columns in the order of the list statement's SELECT. A text with fewer values than
// slots is filled up with the empty marks, and values beyond the ninth are ignored.
StoredFormation row(sqlite3_stmt* statement) {
  StoredFormation formation;
  formation.id = sqlite3_column_int(statement, 0);
  formation.level = sqlite3_column_int(statement, 1);
  formation.active = sqlite3_column_int(statement, 2) != 0;
  const auto skills = formation::DeployType::commaList(columnText(statement, 3));
  const auto units = formation::DeployType::commaList(columnText(statement, 4));
  for (std::size_t s = 0; s < StoredFormation::SLOTS; ++s) {
    formation.skills[s] = s < skills.size() ? std::atoi(skills[s].c_str()) : -1;
    formation.units[s] = s < units.size() ? units[s] : core::DataUtils::GUID_INVALID;
  }
  return formation;
}

}  // namespace

FormationStore::FormationStore(sqlite3* db) : m_db(db) {
  check(sqlite3_exec(m_db, kSchema, nullptr, nullptr, nullptr), SQLITE_OK, "make the tables");
  // The activate statement sets the flag to the result of a comparison, 1 for the chosen id and 0
  // for the role's others, so a single UPDATE moves it. An id the role has not stored leaves all
  // its formations inactive.
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&m_list,
       "SELECT formation_id, level, active, skills, units FROM formations WHERE role = ?1"
       " ORDER BY formation_id"},
      {&m_put,
       "INSERT OR REPLACE INTO formations (role, formation_id, level, active, skills, units)"
       " VALUES (?1, ?2, ?3, ?4, ?5, ?6)"},
      {&m_activate, "UPDATE formations SET active = (formation_id = ?2) WHERE role = ?1"},
      {&m_skills,
       "SELECT place, skill_id, learned FROM formation_skills WHERE role = ?1 ORDER BY place"},
      {&m_putSkill,
       "INSERT OR REPLACE INTO formation_skills (role, place, skill_id, learned)"
       " VALUES (?1, ?2, ?3, ?4)"},
  };
  for (const auto& [target, sql] : statements) {
    check(sqlite3_prepare_v2(m_db, sql, -1, target, nullptr), SQLITE_OK, "prepare");
  }
}

FormationStore::~FormationStore() {
  for (sqlite3_stmt* statement : {m_list, m_put, m_activate, m_skills, m_putSkill}) {
    sqlite3_finalize(statement);
  }
}

std::vector<StoredFormation> FormationStore::list(std::string_view role) {
  std::vector<StoredFormation> formations;
  {
    ResetOnExit reset{m_list};
    bindText(m_list, 1, role);
    while (sqlite3_step(m_list) == SQLITE_ROW) formations.push_back(row(m_list));
  }
  // The block above has already reset the read statement, so no read is open on the table when
  // put() writes to it.
  if (!formations.empty()) return formations;
  for (int id = 1; id <= FORMATIONS; ++id) {
    StoredFormation formation;
    formation.id = id;
    formation.active = id == 1;
    formation.skills.fill(-1);
    formation.units.fill(core::DataUtils::GUID_INVALID);
    // The role's own text serves as the GUID of its main unit.
    if (id == 1) formation.units[START_SLOT] = std::string(role);
    put(role, formation);
    formations.push_back(formation);
  }
  return formations;
}

// Replaces the whole row of that role and id, so every field must be filled in. The active flags
// of other formations stay untouched; activate() is what keeps a single one set.
void FormationStore::put(std::string_view role, const StoredFormation& formation) {
  ResetOnExit reset{m_put};
  bindText(m_put, 1, role);
  sqlite3_bind_int(m_put, 2, formation.id);
  sqlite3_bind_int(m_put, 3, formation.level);
  sqlite3_bind_int(m_put, 4, formation.active ? 1 : 0);
  bindText(m_put, 5, joined(formation.skills, [](int skill) { return std::to_string(skill); }));
  bindText(m_put, 6, joined(formation.units, [](const std::string& unit) { return unit; }));
  check(sqlite3_step(m_put), SQLITE_DONE, "store a formation");
}

void FormationStore::activate(std::string_view role, int id) {
  ResetOnExit reset{m_activate};
  bindText(m_activate, 1, role);
  sqlite3_bind_int(m_activate, 2, id);
  check(sqlite3_step(m_activate), SQLITE_DONE, "activate a formation");
}

std::vector<StoredSkill> FormationStore::skills(std::string_view role) {
  std::vector<StoredSkill> skills(SKILLS);
  bool stored = false;
  {
    ResetOnExit reset{m_skills};
    bindText(m_skills, 1, role);
    while (sqlite3_step(m_skills) == SQLITE_ROW) {
      const int place = sqlite3_column_int(m_skills, 0);
      // Keeps the index within the vector; a row with such a place does not count as stored
      // either.
      if (place < 0 || place >= SKILLS) continue;
      skills[static_cast<std::size_t>(place)] = {sqlite3_column_int(m_skills, 1),
                                                 sqlite3_column_int(m_skills, 2) != 0};
      stored = true;
    }
  }
  // Applies just while the role has no usable row. Once place 1 alone is stored, place 0 reads as
  // -1, so whoever stores the first skill must also store place 0 if it is to stay.
  if (!stored) skills.front().id = FIRST_SKILL;
  return skills;
}

void FormationStore::putSkill(std::string_view role, int place, const StoredSkill& skill) {
  ResetOnExit reset{m_putSkill};
  bindText(m_putSkill, 1, role);
  sqlite3_bind_int(m_putSkill, 2, place);
  sqlite3_bind_int(m_putSkill, 3, skill.id);
  sqlite3_bind_int(m_putSkill, 4, skill.learned ? 1 : 0);
  check(sqlite3_step(m_putSkill), SQLITE_DONE, "store a formation skill");
}

void FormationStore::check(int code, int expected, const char* what) {
  sqlite::check(m_db, code, expected, "formation store", what);
}

}  // namespace devserver
