#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/Sqlite.h"

namespace devserver {

// The family war tournament in tables of the accounts file: the phase and when it was set, the
// signed families in the order they signed with the rounds each has won, the players' bets by
// round and the guardians' health by round. The pairs of a round are not stored: they follow
// from the families and their wins as the bracket pairs them, in signing order.
class FamilyWarStore {
 public:
  static constexpr int ROUNDS = 5;
  static constexpr int NO_PHASE = -1;
  static constexpr int SIGN_PHASE = 0;
  static constexpr int LAST_PHASE = 10;
  // The war scene's town: the stand-in configuration's chapter 9001, whose mission template
  // holds the two guardians at either end of the battlefield.
  static constexpr int WAR_TOWN = 9001;
  // Each family's guardian: the stand-in configuration's monster and its health.
  static constexpr int GUARDIAN_MONSTER = 901900;
  static constexpr int GUARDIAN_HP = 5000;
  static constexpr int GUARDIAN_ATTACK = 100;

  struct Entry {
    std::string family;
    int wins = 0;
  };
  // Two families of a round; `b` empty for a bye. Pairs are numbered from 1.
  struct Pair {
    int number = 0;
    std::string a;
    std::string b;
  };
  struct Bet {
    std::string family;
    int currency = 0;         // 0 silver, 1 ingots
    std::int64_t amount = 0;  // silver or ingots staked
  };
  struct Pot {
    std::int64_t silver = 0;
    std::int64_t ingots = 0;
  };

  // The round (1 to 5) that a phase bets on or fights; 0 for sign-up, none and any other phase.
  static int roundOf(int phase);
  static bool isBetting(int phase) { return roundOf(phase) > 0 && phase % 2 == 1; }
  static bool isFighting(int phase) { return roundOf(phase) > 0 && phase % 2 == 0; }
  // The guardian GUID of the family's guardian in a round: its round and signing seat.
  std::string guardianGuid(std::string_view family, int round);

  // Uses the open database, which outlives the store; throws std::runtime_error when the
  // tables cannot be made. A new file starts in the sign-up phase.
  explicit FamilyWarStore(sqlite3* db);
  ~FamilyWarStore();
  FamilyWarStore(const FamilyWarStore&) = delete;
  FamilyWarStore& operator=(const FamilyWarStore&) = delete;

  int phase();
  // Server seconds at which the phase was set.
  std::int64_t phaseSet();
  // Sets the phase at that time. The sign-up phase after another starts a new tournament (no
  // families, bets or guardians); every round whose fight lies before the new phase (all of
  // them for NO_PHASE) is decided: a bye goes on, an undecided pair's family whose guardian
  // kept more health goes on (the first on a tie).
  void setPhase(int phase, std::int64_t now);

  // The signed families in signing order.
  std::vector<Entry> entries();
  std::optional<Entry> entry(std::string_view family);
  // Signs the family up; false when it was signed already.
  bool signUp(std::string_view family);
  // The family has won the round (it goes on to the next).
  void win(std::string_view family, int round);

  // The pairs of a round (1 to 5) in bracket order.
  std::vector<Pair> pairs(int round);
  std::optional<Pair> pairOf(std::string_view family, int round);
  // The family of the pair that won the round; none while undecided.
  std::optional<std::string> winnerOf(const Pair& pair, int round);
  // The family stands in the tournament at the phase: signed, in the phase's round and not
  // beaten in it.
  bool stillIn(std::string_view family, int phase);

  std::optional<Bet> bet(std::string_view role, int round);
  void placeBet(std::string_view role, int round, const Bet& bet);
  // What every player has staked on the family in the round.
  Pot pot(std::string_view family, int round);

  // The guardian's health in the round; full until it was fought.
  int guardianHp(std::string_view family, int round);
  void setGuardianHp(std::string_view family, int round, int hp);

 private:
  void decide(int round);

  sqlite3* m_db;
  sqlite::Statements m_statements;
};

}  // namespace devserver
