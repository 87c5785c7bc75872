/*
 * Keeps roles, their stats, their carried pets and the count of turned days in one SQLite file.
 * The constructor opens the connection, creates the tables, prepares the statements and only then
 * hands the same connection to the feature stores; release takes this down with the stores first
 * and the connection last. Most methods bind, step and check one long-lived statement, with
 * ResetOnExit freeing it for its next use, so a method must be done with a statement before
 * calling another that uses it. Result codes are compared with the expected one in check.
 */
#include "devserver/Accounts.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <random>
#include <stdexcept>

#include <sqlite3.h>

#include "devserver/Sqlite.h"

namespace devserver {

namespace {

// One role per open_id, with guid and name unique as well, so the database refuses a duplicate
// even if the lookups in create were left out.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS roles ("
    " open_id TEXT PRIMARY KEY NOT NULL,"
    " guid TEXT UNIQUE NOT NULL,"
    " name TEXT UNIQUE NOT NULL,"
    " role INTEGER NOT NULL,"
    " town_id INTEGER NOT NULL,"
    " x REAL NOT NULL,"
    " y REAL NOT NULL)";
constexpr const char* kStatsSchema =
    "CREATE TABLE IF NOT EXISTS role_stats ("
    " guid TEXT PRIMARY KEY NOT NULL,"
    " level INTEGER NOT NULL,"
    " exp INTEGER NOT NULL,"
    " silver INTEGER NOT NULL,"
    " ingots INTEGER NOT NULL,"
    " vip_level INTEGER NOT NULL)";
// The key over role and slot lets a slot hold one pet, while guid is unique over the pets of all
// roles.
constexpr const char* kPetsSchema =
    "CREATE TABLE IF NOT EXISTS pets ("
    " role_guid TEXT NOT NULL,"
    " slot INTEGER NOT NULL,"
    " guid TEXT UNIQUE NOT NULL,"
    " name TEXT NOT NULL,"
    " level INTEGER NOT NULL,"
    " table_id INTEGER NOT NULL,"
    " model INTEGER NOT NULL,"
    " PRIMARY KEY (role_guid, slot))";
// A row per role that was given its starting pets: its carried-list size.
constexpr const char* kPetListsSchema =
    "CREATE TABLE IF NOT EXISTS pet_lists ("
    " role_guid TEXT PRIMARY KEY NOT NULL,"
    " slots INTEGER NOT NULL)";
// One row once the control has turned the server's day: the days it turned, kept over restarts.
constexpr const char* kServerDaySchema =
    "CREATE TABLE IF NOT EXISTS server_day ("
    " id INTEGER PRIMARY KEY CHECK (id = 1),"
    " days_turned INTEGER NOT NULL)";
// The pets a role starts with: rows of the stand-in pet table.
const PetRow kStartingPets[] = {
    {.guid = {}, .name = "小狐狸", .slot = 0, .level = 1, .tableId = 1, .model = 1},
    {.guid = {}, .name = "火灵", .slot = 1, .level = 10, .tableId = 2, .model = 2},
};
// findOne and roles read these columns by index 0 to 6, so a change of order here must be made
// there too. The trailing space matters because WHERE or ORDER BY is appended directly.
constexpr const char* kColumns = "SELECT open_id, guid, name, role, town_id, x, y FROM roles ";

using sqlite::bindText;
using sqlite::columnText;
using sqlite::ResetOnExit;

}  // namespace

// Looks the role byte up in a table: 0 gives 3 and 2 gives 5. The range is tested before indexing,
// so -1 or 6 gives 0 instead of reading outside the table.
int Role::modelId() const {
  // The models of the role bytes 0 to 5: RenLeiNan, JingLingNan, XiuLuoNan, RenLeiNv,
  // JingLingNv, XiuLuoNv.
  constexpr int kModelOfRole[] = {3, 1, 5, 4, 2, 6};
  return role >= 0 && role < static_cast<int>(std::size(kModelOfRole)) ? kModelOfRole[role] : 0;
}

Accounts::Accounts(const std::filesystem::path& file) {
  // Stands before the try because m_db is not assigned if this throws, which leaves release
  // nothing to close.
  m_db = sqlite::openWithSchema(file, "accounts", kSchema);
  try {
    // The tables must exist before the statements below are prepared, since SQLite resolves table
    // names while preparing. IF NOT EXISTS keeps the rows of a file opened again.
    check(sqlite3_exec(m_db, kStatsSchema, nullptr, nullptr, nullptr), SQLITE_OK,
          "create the stats table");
    check(sqlite3_exec(m_db, kPetsSchema, nullptr, nullptr, nullptr), SQLITE_OK,
          "create the pets table");
    check(sqlite3_exec(m_db, kPetListsSchema, nullptr, nullptr, nullptr), SQLITE_OK,
          "create the pet lists table");
    check(sqlite3_exec(m_db, kServerDaySchema, nullptr, nullptr, nullptr), SQLITE_OK,
          "create the server day table");
    // Pairs the address of a member with its SQL, so the loop below can fill the members in turn.
    // The count must match the rows: a larger one would leave a pair with a null target. A new
    // statement also belongs in both lists in release.
    const std::array<std::pair<sqlite3_stmt**, std::string>, 14> statements{{
        {&m_byOpenId, std::string(kColumns) + "WHERE open_id = ?1"},
        {&m_byGuid, std::string(kColumns) + "WHERE guid = ?1"},
        {&m_byName, std::string(kColumns) + "WHERE name = ?1"},
        {&m_insert,
         "INSERT INTO roles (open_id, guid, name, role, town_id, x, y)"
         " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"},
        {&m_stats, "SELECT level, exp, silver, ingots, vip_level FROM role_stats WHERE guid = ?1"},
        {&m_setStats,
         "INSERT OR REPLACE INTO role_stats (guid, level, exp, silver, ingots, vip_level)"
         " VALUES (?1, ?2, ?3, ?4, ?5, ?6)"},
        {&m_pets,
         "SELECT guid, name, slot, level, table_id, model FROM pets WHERE role_guid = ?1"
         " ORDER BY slot"},
        {&m_insertPet,
         "INSERT INTO pets (role_guid, slot, guid, name, level, table_id, model)"
         " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"},
        {&m_setPlace, "UPDATE roles SET town_id = ?2, x = ?3, y = ?4 WHERE guid = ?1"},
        {&m_petSlots, "SELECT slots FROM pet_lists WHERE role_guid = ?1"},
        {&m_setPetSlots, "INSERT OR REPLACE INTO pet_lists (role_guid, slots) VALUES (?1, ?2)"},
        {&m_releasePet, "DELETE FROM pets WHERE role_guid = ?1 AND guid = ?2"},
        {&m_setPetLevel, "UPDATE pets SET level = ?3 WHERE role_guid = ?1 AND guid = ?2"},
        {&m_setDaysTurned, "INSERT OR REPLACE INTO server_day (id, days_turned) VALUES (1, ?1)"},
    }};
    for (const auto& [target, sql] : statements) {
      check(sqlite3_prepare_v2(m_db, sql.c_str(), -1, target, nullptr), SQLITE_OK, "prepare");
    }
    // Needs the server_day table made above, but none of the prepared members, as it uses a
    // statement of its own.
    readDaysTurned();
    m_items = std::make_unique<ItemStore>(m_db);
    m_quests = std::make_unique<QuestStore>(m_db);
    m_fights = std::make_unique<FightStore>(m_db);
    m_duels = std::make_unique<DuelStore>(m_db);
    m_sweeps = std::make_unique<SweepStore>(m_db);
    m_shops = std::make_unique<ShopStore>(m_db);
    m_homes = std::make_unique<HomeStore>(m_db);
    m_loot = std::make_unique<LootStore>(m_db);
    m_fateCards = std::make_unique<FateCardStore>(m_db);
    m_towers = std::make_unique<TowerStore>(m_db);
    m_friends = std::make_unique<FriendStore>(m_db);
    m_arena = std::make_unique<ArenaStore>(m_db);
    m_escorts = std::make_unique<EscortStore>(m_db);
    m_formations = std::make_unique<FormationStore>(m_db);
    m_missions = std::make_unique<MissionStore>(m_db);
    m_petGrowth = std::make_unique<PetGrowthStore>(m_db);
    m_petStones = std::make_unique<PetStoneStore>(m_db);
    m_recruits = std::make_unique<RecruitStore>(m_db);
    m_progress = std::make_unique<ProgressStore>(m_db);
    m_mails = std::make_unique<MailStore>(m_db);
    m_families = std::make_unique<FamilyStore>(m_db);
    m_familyWar = std::make_unique<FamilyWarStore>(m_db);
    m_activities = std::make_unique<ActivityStore>(m_db);
    m_dailyCounts = std::make_unique<DailyCountStore>(m_db);
    m_worldBoss = std::make_unique<WorldBossStore>(m_db);
    m_nightmare = std::make_unique<NightmareStore>(m_db);
  } catch (...) {
    // No destructor runs for an object whose constructor throws, so the statements, stores and
    // connection made so far are given up here.
    release();
    throw;
  }
}

Accounts::~Accounts() { release(); }

// Called by the destructor and by a constructor that failed halfway, so it must cope with members
// that were not reached: reset on an empty pointer and sqlite3_finalize on null do nothing. The
// stores were given this connection and go before it, because sqlite3_close refuses to close while
// prepared statements are left.
void Accounts::release() {
  m_items.reset();
  m_formations.reset();
  m_missions.reset();
  m_quests.reset();
  m_fights.reset();
  m_duels.reset();
  m_sweeps.reset();
  m_towers.reset();
  m_friends.reset();
  m_arena.reset();
  m_escorts.reset();
  m_petGrowth.reset();
  m_petStones.reset();
  m_progress.reset();
  m_recruits.reset();
  m_mails.reset();
  m_familyWar.reset();
  m_families.reset();
  m_activities.reset();
  m_dailyCounts.reset();
  m_shops.reset();
  m_worldBoss.reset();
  m_nightmare.reset();
  m_homes.reset();
  m_loot.reset();
  m_fateCards.reset();
  for (sqlite3_stmt* statement :
       {m_byOpenId, m_byGuid, m_byName, m_insert, m_stats, m_setStats, m_pets, m_insertPet,
        m_setPlace, m_petSlots, m_setPetSlots, m_releasePet, m_setPetLevel, m_setDaysTurned}) {
    sqlite3_finalize(statement);
  }
  // Finalized statements must not be used again; as null pointers they make a second call of
  // release harmless.
  m_byOpenId = m_byGuid = m_byName = m_insert = m_stats = m_setStats = m_pets = m_insertPet =
      m_setPlace = m_petSlots = m_setPetSlots = m_releasePet = m_setPetLevel = m_setDaysTurned =
          nullptr;
  sqlite3_close(m_db);
  m_db = nullptr;
}

std::optional<Role> Accounts::findByOpenId(std::string_view openId) {
  return findOne(m_byOpenId, openId);
}

std::optional<Role> Accounts::findByGuid(std::string_view guid) { return findOne(m_byGuid, guid); }

std::optional<Role> Accounts::findByName(std::string_view name) { return findOne(m_byName, name); }

// The name is looked up first, so an account that has a role and asks for a taken name gets
// SameName, not HasRole. Nothing is written in either case. A new role starts at the fixed start
// town and position.
Accounts::Creation Accounts::create(std::string_view openId, std::string_view name, int role) {
  if (findOne(m_byName, name)) return {Outcome::SameName, std::nullopt};
  if (findOne(m_byOpenId, openId)) return {Outcome::HasRole, std::nullopt};
  Role created{std::string(openId), {}, std::string(name), role, START_TOWN, START_X, START_Y};
  // A drawn GUID that is taken already fails the unique constraint; draw again.
  for (int attempt = 0; attempt < 8; ++attempt) {
    created.guid = newGuid();
    // Asked before the insert, because a refused insert would end in check and not lead to another
    // draw.
    if (findOne(m_byGuid, created.guid)) continue;
    ResetOnExit reset{m_insert};
    bindText(m_insert, 1, created.openId);
    bindText(m_insert, 2, created.guid);
    bindText(m_insert, 3, created.name);
    sqlite3_bind_int(m_insert, 4, created.role);
    sqlite3_bind_int(m_insert, 5, created.townId);
    sqlite3_bind_double(m_insert, 6, created.x);
    sqlite3_bind_double(m_insert, 7, created.y);
    // An INSERT returns no rows, so success is SQLITE_DONE, not SQLITE_ROW.
    check(sqlite3_step(m_insert), SQLITE_DONE, "insert a role");
    return {Outcome::Created, created};
  }
  throw std::runtime_error("cannot draw a free role GUID");
}

// Reads the stored row, or takes the defaults of RoleStats if there is none, and then raises some
// values to the configured minimums. With a least silver of 500, a stored 120 reads as 500 and a
// stored 800 stays. The row itself is not changed, but a caller that passes the result to setStats
// stores the raised values.
RoleStats Accounts::stats(std::string_view guid) {
  ResetOnExit reset{m_stats};
  bindText(m_stats, 1, guid);
  const int code = sqlite3_step(m_stats);
  RoleStats read;
  // SQLITE_DONE on the first step means that the role has no row; any other code than SQLITE_ROW
  // is an error.
  if (code != SQLITE_DONE) {
    check(code, SQLITE_ROW, "read the stats of a role");
    // The indices follow the column list of the SELECT. Experience, silver and ingots are read as
    // 64-bit, matching the binds in setStats.
    read = {sqlite3_column_int(m_stats, 0), sqlite3_column_int64(m_stats, 1),
            sqlite3_column_int64(m_stats, 2), sqlite3_column_int64(m_stats, 3),
            sqlite3_column_int(m_stats, 4)};
  }
  read.level = std::max(read.level, m_leastLevel);
  read.silver = std::max(read.silver, m_leastSilver);
  read.ingots = std::max(read.ingots, m_leastIngots);
  read.vipLevel = std::max(read.vipLevel, m_leastVip);
  read.vipExp = std::max(read.vipExp, m_leastVipExp);
  return read;
}

// Replaces the whole row, so the caller has to pass every stored value and not just the one that
// changed, usually by editing what stats returned.
void Accounts::setStats(std::string_view guid, const RoleStats& stats) {
  ResetOnExit reset{m_setStats};
  bindText(m_setStats, 1, guid);
  sqlite3_bind_int(m_setStats, 2, stats.level);
  sqlite3_bind_int64(m_setStats, 3, stats.exp);
  sqlite3_bind_int64(m_setStats, 4, stats.silver);
  sqlite3_bind_int64(m_setStats, 5, stats.ingots);
  sqlite3_bind_int(m_setStats, 6, stats.vipLevel);
  check(sqlite3_step(m_setStats), SQLITE_DONE, "store the stats of a role");
}

// Without a row, as in a new file, m_daysTurned keeps the value it had.
void Accounts::readDaysTurned() {
  sqlite3_stmt* read = nullptr;
  check(sqlite3_prepare_v2(m_db, "SELECT days_turned FROM server_day WHERE id = 1", -1, &read,
                           nullptr),
        SQLITE_OK, "prepare");
  const int code = sqlite3_step(read);
  if (code == SQLITE_ROW) m_daysTurned = sqlite3_column_int64(read, 0);
  // Finalized before the code is checked, so that a failed read does not leave the statement
  // behind; the value has already been copied out.
  sqlite3_finalize(read);
  if (code != SQLITE_ROW) check(code, SQLITE_DONE, "read the days turned");
}

// The row is written before the member is raised, so if the write fails, memory still agrees with
// the file. The row has the fixed id 1, and each turn replaces it.
void Accounts::turnDay() {
  ResetOnExit reset{m_setDaysTurned};
  sqlite3_bind_int64(m_setDaysTurned, 1, m_daysTurned + 1);
  check(sqlite3_step(m_setDaysTurned), SQLITE_DONE, "store the days turned");
  ++m_daysTurned;
}

// An UPDATE that matches no row also ends with SQLITE_DONE, so an unknown guid changes nothing and
// is not reported.
void Accounts::setPlace(std::string_view guid, int townId, double x, double y) {
  ResetOnExit reset{m_setPlace};
  bindText(m_setPlace, 1, guid);
  sqlite3_bind_int(m_setPlace, 2, townId);
  sqlite3_bind_double(m_setPlace, 3, x);
  sqlite3_bind_double(m_setPlace, 4, y);
  check(sqlite3_step(m_setPlace), SQLITE_DONE, "store where a role stands");
}

// Returns the pets in slot order. The first call for a role also writes: it stores the list size,
// which marks the role as served, and inserts the starting pets if it holds none. Later calls find
// the mark and just read.
std::vector<PetRow> Accounts::pets(std::string_view roleGuid) {
  std::vector<PetRow> rows;
  {
    // The inner block ends the read of m_pets before the writes below begin.
    ResetOnExit reset{m_pets};
    bindText(m_pets, 1, roleGuid);
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(m_pets)) == SQLITE_ROW) {
      rows.push_back({columnText(m_pets, 0), columnText(m_pets, 1), sqlite3_column_int(m_pets, 2),
                      sqlite3_column_int(m_pets, 3), sqlite3_column_int(m_pets, 4),
                      sqlite3_column_int(m_pets, 5)});
    }
    check(code, SQLITE_DONE, "read the pets");
  }
  // The starting pets are given once: a role that released them all keeps none.
  if (storedPetSlots(roleGuid)) return rows;
  setPetSlots(roleGuid, START_PET_SLOTS);
  // A role that already has pets but no stored list size gets the size alone.
  if (!rows.empty()) return rows;
  // Taken by value because the template row stays as it is while the copy gets its own GUID.
  for (PetRow pet : kStartingPets) {
    pet.guid = newGuid();
    // Declared inside the loop so that the statement is reset before the next pet is bound.
    ResetOnExit reset{m_insertPet};
    bindText(m_insertPet, 1, roleGuid);
    sqlite3_bind_int(m_insertPet, 2, pet.slot);
    bindText(m_insertPet, 3, pet.guid);
    bindText(m_insertPet, 4, pet.name);
    sqlite3_bind_int(m_insertPet, 5, pet.level);
    sqlite3_bind_int(m_insertPet, 6, pet.tableId);
    sqlite3_bind_int(m_insertPet, 7, pet.model);
    check(sqlite3_step(m_insertPet), SQLITE_DONE, "insert a pet");
    rows.push_back(std::move(pet));
  }
  return rows;
}

// An empty result means that the role has not been through pets yet, which is the test made there;
// petSlots hides the difference behind START_PET_SLOTS.
std::optional<int> Accounts::storedPetSlots(std::string_view roleGuid) {
  ResetOnExit reset{m_petSlots};
  bindText(m_petSlots, 1, roleGuid);
  const int code = sqlite3_step(m_petSlots);
  if (code == SQLITE_DONE) return std::nullopt;
  check(code, SQLITE_ROW, "read the carried-pet slots");
  return sqlite3_column_int(m_petSlots, 0);
}

int Accounts::petSlots(std::string_view roleGuid) {
  return storedPetSlots(roleGuid).value_or(START_PET_SLOTS);
}

// Storing a size also marks the role as having had its starting pets, so a call made before the
// first pets call means that none are given.
void Accounts::setPetSlots(std::string_view roleGuid, int slots) {
  ResetOnExit reset{m_setPetSlots};
  bindText(m_setPetSlots, 1, roleGuid);
  sqlite3_bind_int(m_setPetSlots, 2, slots);
  check(sqlite3_step(m_setPetSlots), SQLITE_DONE, "store the carried-pet slots");
}

// Puts the pet in the lowest free slot: with 0, 1 and 3 taken it gets 2. The guid and slot passed
// in are overwritten, and the returned row carries the real ones. With no free slot the result is
// empty and the pet is not stored. Because pets runs first, a new role gets its starting pets
// before the search, and they take slots 0 and 1.
std::optional<PetRow> Accounts::addPet(std::string_view roleGuid, PetRow pet) {
  const std::vector<PetRow> held = pets(roleGuid);
  const int slots = petSlots(roleGuid);
  int slot = 0;
  while (slot < slots && std::any_of(held.begin(), held.end(),
                                     [slot](const PetRow& row) { return row.slot == slot; })) {
    ++slot;
  }
  if (slot >= slots) return std::nullopt;
  pet.guid = newGuid();
  pet.slot = slot;
  ResetOnExit reset{m_insertPet};
  bindText(m_insertPet, 1, roleGuid);
  sqlite3_bind_int(m_insertPet, 2, pet.slot);
  bindText(m_insertPet, 3, pet.guid);
  bindText(m_insertPet, 4, pet.name);
  sqlite3_bind_int(m_insertPet, 5, pet.level);
  sqlite3_bind_int(m_insertPet, 6, pet.tableId);
  sqlite3_bind_int(m_insertPet, 7, pet.model);
  check(sqlite3_step(m_insertPet), SQLITE_DONE, "insert a pet");
  return pet;
}

// Matches role and pet together, so a guid that belongs to another role deletes nothing and gives
// false.
bool Accounts::releasePet(std::string_view roleGuid, std::string_view petGuid) {
  ResetOnExit reset{m_releasePet};
  bindText(m_releasePet, 1, roleGuid);
  bindText(m_releasePet, 2, petGuid);
  check(sqlite3_step(m_releasePet), SQLITE_DONE, "release a pet");
  // Counts the rows of the latest write on the connection, so it has to be read before any other
  // statement changes data.
  return sqlite3_changes(m_db) > 0;
}

// Matches the role as well as the pet; if the pair is not found, no row changes and the caller is
// not told.
void Accounts::setPetLevel(std::string_view roleGuid, std::string_view petGuid, int level) {
  ResetOnExit reset{m_setPetLevel};
  bindText(m_setPetLevel, 1, roleGuid);
  bindText(m_setPetLevel, 2, petGuid);
  sqlite3_bind_int(m_setPetLevel, 3, level);
  check(sqlite3_step(m_setPetLevel), SQLITE_DONE, "store a pet's level");
}

// Uses a statement of its own, prepared and finalized per call. Rows come by rowid, which SQLite
// normally hands out in rising order, so older roles come first.
std::vector<Role> Accounts::roles() {
  sqlite3_stmt* statement = nullptr;
  check(sqlite3_prepare_v2(m_db, (std::string(kColumns) + "ORDER BY rowid").c_str(), -1, &statement,
                           nullptr),
        SQLITE_OK, "prepare");
  std::vector<Role> all;
  int code = SQLITE_ROW;
  while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
    all.push_back({columnText(statement, 0), columnText(statement, 1), columnText(statement, 2),
                   sqlite3_column_int(statement, 3), sqlite3_column_int(statement, 4),
                   sqlite3_column_double(statement, 5), sqlite3_column_double(statement, 6)});
  }
  // The code of the last step is kept in a variable, so the statement can go before check looks at
  // it.
  sqlite3_finalize(statement);
  check(code, SQLITE_DONE, "read the roles");
  return all;
}

// The statement passed in decides which column the key is compared with. It must select kColumns
// and take the key as its one parameter. The three columns used are unique, so one step is enough
// and no row means an empty result.
std::optional<Role> Accounts::findOne(sqlite3_stmt* statement, std::string_view key) {
  ResetOnExit reset{statement};
  bindText(statement, 1, key);
  const int code = sqlite3_step(statement);
  if (code == SQLITE_DONE) return std::nullopt;
  check(code, SQLITE_ROW, "read a role");
  return Role{columnText(statement, 0),           columnText(statement, 1),
              columnText(statement, 2),           sqlite3_column_int(statement, 3),
              sqlite3_column_int(statement, 4),   sqlite3_column_double(statement, 5),
              sqlite3_column_double(statement, 6)};
}

// Gives 16 lowercase hex digits, padded with zeros: 255 becomes 00000000000000ff. The range leaves
// out 0 and the largest 64-bit value, so neither all zeros nor all f can come up. The buffer holds
// the 16 digits and the closing null. Uniqueness is not checked here: create looks the GUID up
// first, while for pets the UNIQUE column decides.
std::string Accounts::newGuid() {
  static std::mt19937_64 engine{std::random_device{}()};
  std::uniform_int_distribution<unsigned long long> draw(1, 0xfffffffffffffffeULL);
  std::array<char, 17> text{};
  std::snprintf(text.data(), text.size(), "%016llx", draw(engine));
  return text.data();
}

// Adds the connection and the store's name for the report. Callers expect SQLITE_OK from exec and
// prepare, SQLITE_DONE from a write or the end of the rows, and SQLITE_ROW where a row must be
// there.
void Accounts::check(int code, int expected, const char* what) {
  sqlite::check(m_db, code, expected, "accounts", what);
}

}  // namespace devserver
