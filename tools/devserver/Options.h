#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

// The command line of the development server.
struct Options {
  // The highest level a role can have.
  static constexpr int MAX_LEVEL = 200;
  // 0 picks a free port.
  int httpPort = 8080;
  int gamePort = 8002;
  std::filesystem::path resources;
  std::filesystem::path db;
  std::optional<std::filesystem::path> log;
  // The version that the generated version list announces.
  std::string resourceVersion = "1.0.0";
  // The login signing key, the "login_key" of the client's settings file (--settings); logins
  // are refused without one.
  std::string loginKey;
  // Scripted walkers placed in the starting town, announced to its players and walking rounds.
  int walkers = 0;
  // The duel activity (18 to 23) opened for every role that has none stored; 0 for none.
  int duelActivity = 0;
  // The level every role has at least (1 to MAX_LEVEL); 1 leaves the levels as stored.
  int leastLevel = 1;
  // The silver every role has at least; 0 leaves it as stored.
  std::int64_t leastSilver = 0;
  // The ingots every role has at least; 0 leaves them as stored.
  std::int64_t leastIngots = 0;
  // The VIP level (0 to 5) and VIP experience every role has at least; 0 leaves them as stored.
  int leastVip = 0;
  std::int64_t leastVipExp = 0;
  // The waterings every gold tree's cycle starts with (0 to 9).
  int treeWaterings = 0;
  // The nightmare tower open all day (1 or 2) or closed (0); at 2 it admits every visit,
  // not one a day.
  bool nightmareOpen = false;
  bool nightmareDaily = true;
  // The earth beads of a role that has never held any; 0 leaves them as stored.
  std::int64_t leastEarthBeads = 0;
  // The metal, wood, water and fire beads every role holds at least.
  std::int64_t leastBeads = 0;
  // Spirit stones and luck stones (0 to 99) put at login into the bag of a role that holds
  // none of that kind.
  int stoneKit = 0;
  // The family war's phase (-1 to 10) set at the start, its preparation already over; none
  // keeps the stored phase.
  std::optional<int> familyWarPhase;
  // Ranked roles (0 to 50) made at the start when missing, for the rankings to list.
  int rankedRoles = 0;
  // The world-boss event opened at the start, its boss starting after that many seconds (0 to
  // an hour); the event lasts an hour. None leaves it as stored.
  static constexpr int WORLD_BOSS_SECONDS = 3600;
  std::optional<int> worldBossStart;
  // Each role hears one line of every announced chat channel as it enters.
  bool announce = false;
  // The family that a role in no family joins as it enters; empty, none.
  std::string joinFamily;
  bool help = false;

  // Throws std::invalid_argument naming the faulty argument.
  static Options parse(const std::vector<std::string>& args);
  static std::string usage();
  // $XDG_DATA_HOME/vorn-devserver/accounts.sqlite, or under ~/.local/share.
  static std::filesystem::path defaultDatabase();
};

}  // namespace devserver
