/*
 * Runs a knockout tournament between families from a few SQLite tables. The number of wins kept
 * with each signed family drives everything: the pairs of a round, its winner and who is still in
 * are worked out from the wins and the signing order on each call. Moving the phase forward
 * through setPhase() settles the rounds left behind, comparing guardian health where no win was
 * recorded, and those wins then form the next round's pairs. Phases 1 to 10 alternate between
 * betting and fighting, two to a round.
 */
#include "devserver/FamilyWarStore.h"

#include <algorithm>
#include <cstdio>

#include <sqlite3.h>

#include "devserver/Sqlite.h"

namespace devserver {

namespace {

using sqlite::columnText;

// One row of state; the entries' seat is their signing order.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS family_war_state ("
    " id INTEGER PRIMARY KEY CHECK (id = 0), phase INTEGER NOT NULL, phase_set INTEGER NOT NULL);"
    "INSERT OR IGNORE INTO family_war_state (id, phase, phase_set)"
    " VALUES (0, 0, CAST(strftime('%s', 'now') AS INTEGER));"
    "CREATE TABLE IF NOT EXISTS family_war_entries ("
    " seat INTEGER PRIMARY KEY AUTOINCREMENT, family TEXT NOT NULL UNIQUE, wins INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS family_war_bets ("
    " role TEXT NOT NULL, round INTEGER NOT NULL, family TEXT NOT NULL, currency INTEGER NOT NULL,"
    " amount INTEGER NOT NULL, PRIMARY KEY (role, round));"
    "CREATE TABLE IF NOT EXISTS family_war_guardians ("
    " family TEXT NOT NULL, round INTEGER NOT NULL, hp INTEGER NOT NULL,"
    " PRIMARY KEY (family, round))";

}  // namespace

// Two phases share a round by integer division: 1 and 2 give 1, 3 and 4 give 2, 9 and 10 give 5.
int FamilyWarStore::roundOf(int phase) {
  return phase >= 1 && phase <= LAST_PHASE ? (phase + 1) / 2 : 0;
}

// The schema also inserts the single state row, stamped with the current time; on a later start
// the insert is ignored, so a running tournament keeps its phase.
FamilyWarStore::FamilyWarStore(sqlite3* db) : m_db(db), m_statements(db, "family war") {
  sqlite::check(m_db, sqlite3_exec(m_db, kSchema, nullptr, nullptr, nullptr), SQLITE_OK,
                "family war", "make the tables");
}

FamilyWarStore::~FamilyWarStore() = default;

int FamilyWarStore::phase() {
  int phase = SIGN_PHASE;
  m_statements.query("SELECT phase FROM family_war_state WHERE id = 0", {},
                     [&phase](sqlite3_stmt* row) { phase = sqlite3_column_int(row, 0); });
  return phase;
}

std::int64_t FamilyWarStore::phaseSet() {
  std::int64_t set = 0;
  m_statements.query("SELECT phase_set FROM family_war_state WHERE id = 0", {},
                     [&set](sqlite3_stmt* row) { set = sqlite3_column_int64(row, 0); });
  return set;
}

// The order matters: old rows are cleared first, then passed rounds are decided, and the new phase
// is written last, because the first test needs the phase still in force.
void FamilyWarStore::setPhase(int phase, std::int64_t now) {
  // Setting sign-up while already in sign-up only renews the time and keeps the families that have
  // signed.
  if (phase == SIGN_PHASE && this->phase() != SIGN_PHASE) {
    for (const char* sql : {"DELETE FROM family_war_entries", "DELETE FROM family_war_bets",
                            "DELETE FROM family_war_guardians"}) {
      m_statements.query(sql, {});
    }
  }
  // Counts the rounds whose fighting phase has passed: phase 4 still fights round 2, so (4 - 1) /
  // 2 = 1 round is decided; phase 5 gives 2. The cap below holds phases beyond the last to five
  // rounds.
  const int decided = phase == NO_PHASE ? ROUNDS : phase >= 1 ? (phase - 1) / 2 : 0;
  // Rounds go upwards because the pairs of round 2 depend on the wins that deciding round 1 has
  // just recorded.
  for (int round = 1; round <= std::min(decided, ROUNDS); ++round) decide(round);
  m_statements.query("UPDATE family_war_state SET phase = ?1, phase_set = ?2 WHERE id = 0",
                     {std::int64_t{phase}, now});
}

void FamilyWarStore::decide(int round) {
  for (const Pair& pair : pairs(round)) {
    // A win already recorded stands, whatever the guardians' health, so deciding a round again
    // changes nothing.
    if (winnerOf(pair, round)) continue;
    // The test for an empty b is needed because guardianHp() returns full health where no row
    // exists, and a bye would then beat a family whose guardian was hurt. The comparison is
    // strict: 4100 against 3200 sends b on, while 5000 against 5000 sends a on.
    const bool bHolds = !pair.b.empty() && guardianHp(pair.b, round) > guardianHp(pair.a, round);
    win(bHolds ? pair.b : pair.a, round);
  }
}

std::vector<FamilyWarStore::Entry> FamilyWarStore::entries() {
  std::vector<Entry> out;
  m_statements.query("SELECT family, wins FROM family_war_entries ORDER BY seat", {},
                     [&out](sqlite3_stmt* row) {
                       out.push_back({columnText(row, 0), sqlite3_column_int(row, 1)});
                     });
  return out;
}

std::optional<FamilyWarStore::Entry> FamilyWarStore::entry(std::string_view family) {
  std::optional<Entry> found;
  m_statements.query("SELECT family, wins FROM family_war_entries WHERE family = ?1", {family},
                     [&found](sqlite3_stmt* row) {
                       found = Entry{columnText(row, 0), sqlite3_column_int(row, 1)};
                     });
  return found;
}

// The unique family column makes a second sign-up an ignored insert with no changed row, which is
// what the result reports.
bool FamilyWarStore::signUp(std::string_view family) {
  m_statements.query("INSERT OR IGNORE INTO family_war_entries (family, wins) VALUES (?1, 0)",
                     {family});
  return sqlite3_changes(m_db) > 0;
}

// Stores the highest round won, not a tally: MAX keeps a late call for an earlier round from
// lowering it. A family that has not signed matches no row.
void FamilyWarStore::win(std::string_view family, int round) {
  m_statements.query("UPDATE family_war_entries SET wins = MAX(wins, ?2) WHERE family = ?1",
                     {family, std::int64_t{round}});
}

std::string FamilyWarStore::guardianGuid(std::string_view family, int round) {
  std::int64_t seat = 0;
  m_statements.query("SELECT seat FROM family_war_entries WHERE family = ?1", {family},
                     [&seat](sqlite3_stmt* row) { seat = sqlite3_column_int64(row, 0); });
  // Eight characters for prefix and round, eight for the seat and the closing null: round 2 and
  // seat 10 give b05500020000000a. A family that is not signed gets seat 0. Deleting entries does
  // not restart AUTOINCREMENT, so seats go on rising over tournaments.
  char text[17];
  std::snprintf(text, sizeof text, "b055%04x%08x", static_cast<unsigned>(round),
                static_cast<unsigned>(seat));
  return text;
}

std::vector<FamilyWarStore::Pair> FamilyWarStore::pairs(int round) {
  // A round takes, in signing order, the families that won every round before it.
  std::vector<Pair> out;
  for (const Entry& entry : entries()) {
    // Round 1 asks for 0 wins and so takes everyone; round 3 needs at least 2. Later winners still
    // pass the test for earlier rounds, so past pairs can be worked out again.
    if (entry.wins < round - 1) continue;
    // Opens a new pair when the last one is full, otherwise fills its second place. Five families
    // A to E give A-B, C-D and E alone; if A, D and E win, round 2 is A-D with E alone again.
    if (out.empty() || !out.back().b.empty()) {
      out.push_back({static_cast<int>(out.size()) + 1, entry.family, {}});
    } else {
      out.back().b = entry.family;
    }
  }
  return out;
}

std::optional<FamilyWarStore::Pair> FamilyWarStore::pairOf(std::string_view family, int round) {
  for (Pair& pair : pairs(round)) {
    if (pair.a == family || pair.b == family) return std::move(pair);
  }
  return std::nullopt;
}

// Looks the wins up afresh, so a pair obtained before a win was recorded still gives the current
// answer.
std::optional<std::string> FamilyWarStore::winnerOf(const Pair& pair, int round) {
  for (const std::string* family : {&pair.a, &pair.b}) {
    if (family->empty()) continue;
    const auto found = entry(*family);
    if (found && found->wins >= round) return *family;
  }
  return std::nullopt;
}

// In a betting or fighting phase a family that lost an earlier round has too few wins to be in a
// pair; one that lost this round is in a pair whose winner is the other. An undecided pair leaves
// both in.
bool FamilyWarStore::stillIn(std::string_view family, int phase) {
  if (!entry(family)) return false;
  if (phase == SIGN_PHASE) return true;
  const int round = roundOf(phase);
  if (round == 0) return false;
  const auto pair = pairOf(family, round);
  if (!pair) return false;
  const auto winner = winnerOf(*pair, round);
  return !winner || *winner == family;
}

std::optional<FamilyWarStore::Bet> FamilyWarStore::bet(std::string_view role, int round) {
  std::optional<Bet> found;
  m_statements.query(
      "SELECT family, currency, amount FROM family_war_bets WHERE role = ?1 AND round = ?2",
      {role, std::int64_t{round}}, [&found](sqlite3_stmt* row) {
        found = Bet{columnText(row, 0), sqlite3_column_int(row, 1), sqlite3_column_int64(row, 2)};
      });
  return found;
}

// Role and round form the key, so a second bet in a round replaces the first; the two amounts are
// not added.
void FamilyWarStore::placeBet(std::string_view role, int round, const Bet& bet) {
  m_statements.query(
      "INSERT OR REPLACE INTO family_war_bets (role, round, family, currency, amount)"
      " VALUES (?1, ?2, ?3, ?4, ?5)",
      {role, std::int64_t{round}, bet.family, std::int64_t{bet.currency}, bet.amount});
}

// Yields one sum per currency: stakes of 100 and 250 silver and 30 ingots give 350 and 30.
// Currency 0 goes to silver, any other value to ingots, and a currency nobody staked stays 0.
FamilyWarStore::Pot FamilyWarStore::pot(std::string_view family, int round) {
  Pot pot;
  m_statements.query(
      "SELECT currency, SUM(amount) FROM family_war_bets WHERE family = ?1 AND round = ?2"
      " GROUP BY currency",
      {family, std::int64_t{round}}, [&pot](sqlite3_stmt* row) {
        (sqlite3_column_int(row, 0) == 0 ? pot.silver : pot.ingots) = sqlite3_column_int64(row, 1);
      });
  return pot;
}

// Health is kept by round, so a guardian hurt in round 1 starts round 2 at full health.
int FamilyWarStore::guardianHp(std::string_view family, int round) {
  int hp = GUARDIAN_HP;
  m_statements.query("SELECT hp FROM family_war_guardians WHERE family = ?1 AND round = ?2",
                     {family, std::int64_t{round}},
                     [&hp](sqlite3_stmt* row) { hp = sqlite3_column_int(row, 0); });
  return hp;
}

void FamilyWarStore::setGuardianHp(std::string_view family, int round, int hp) {
  m_statements.query(
      "INSERT OR REPLACE INTO family_war_guardians (family, round, hp) VALUES (?1, ?2, ?3)",
      {family, std::int64_t{round}, std::int64_t{hp}});
}

}  // namespace devserver
