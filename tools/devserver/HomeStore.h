#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/Sqlite.h"

struct sqlite3;

namespace devserver {

// The roles' farms and farm messages in tables of the accounts file. A role without stored
// fields has fields 0 and 1 open and the rest locked. The crops and field prices mirror the
// stand-in configuration (assets/dev/library.movie/config.xml: Crops, Fields).
class HomeStore {
 public:
  static constexpr int FIELDS = 12;
  static constexpr int OPEN_AT_START = 2;
  static constexpr int LOCKED = 0;
  static constexpr int OPEN = 2;
  static constexpr int GROWING = 3;
  static constexpr int RIPE = 4;
  static constexpr int MESSAGE_LIMIT = 100;

  struct Crop {
    int type;
    int production;
    int seconds;
  };
  struct Field {
    int state = LOCKED;
    int crop = -1;
    std::int64_t plantedAt = 0;  // seconds since the epoch
    bool stolen = false;
  };
  // A gold tree: watered by distinct roles up to TREE_WATERINGS, then flowering for
  // FLOWER_SECONDS, then ripe until its owner harvests it.
  static constexpr int TREE_WATERINGS = 10;
  static constexpr int FLOWER_SECONDS = 5;
  static constexpr int TREE_WATERING = 0;
  static constexpr int TREE_FLOWERING = 1;
  static constexpr int TREE_RIPE = 2;
  struct Waterer {
    std::string guid;
    std::string name;
  };
  struct Tree {
    int status = TREE_WATERING;
    std::int64_t floweredAt = 0;  // seconds since the epoch
    std::vector<Waterer> waterers;
    // Waterings of this cycle: the waterers and the waterings every cycle starts with.
    int waterings = 0;
    // Seconds until ripe while flowering.
    std::int64_t left = 0;
  };
  struct Message {
    int type = 0;
    std::string actor;
    std::string actorName;
    std::int64_t hour = 0;  // YYYYMMDDHH
    std::array<std::pair<int, int>, 2> entries{{{-1, 0}, {-1, 0}}};
  };

  // An experience pool: put-ins on the day they were counted, free refreshes left, stored
  // experience and the drug grade on offer. The drugs, capacities and pet levels mirror the
  // stand-in configuration (DanYaos, ExperiencePoolLevels, petExps).
  static constexpr int FREE_REFRESHES = 3;
  static constexpr int START_DRUG = 1;
  static constexpr int TOP_DRUG = 6;
  struct Pool {
    int inputs = 0;
    int freeRefreshes = FREE_REFRESHES;
    std::int64_t exp = 0;
    int drug = START_DRUG;
    std::int64_t inputsDay = 0;  // the server day the put-ins count for
  };
  // The experience one drug of the grade adds; 0 for no grade.
  static std::int64_t drugExp(int grade);
  // The pool's capacity at the player level.
  static std::int64_t poolCapacity(int level);
  // The experience a pet of the level needs for the next one.
  static std::int64_t petNeedExp(int level);

  // Crop 0, the one seed: earth beads.
  static const Crop* crop(int id);
  // Ingots to unlock the field.
  static int unlockPrice(int field);

  explicit HomeStore(sqlite3* db);

  // The twelve fields, a growing crop past its time read as ripe.
  std::array<Field, FIELDS> fields(std::string_view role, std::int64_t now);
  void setField(std::string_view role, int id, const Field& field);
  // The role's spirit beads by kind 0..4, each at least the least count set.
  std::array<std::int64_t, 5> beads(std::string_view role);
  void addBeads(std::string_view role, int type, std::int64_t count);
  void setBeads(std::string_view role, int type, std::int64_t count);
  // Adds a message; the newest MESSAGE_LIMIT are kept.
  void addMessage(std::string_view role, const Message& message);
  // Newest last.
  std::vector<Message> messages(std::string_view role);
  // The role's gold tree, a flowering tree past its time read as ripe.
  Tree tree(std::string_view role, std::int64_t now);
  // Adds the waterer to the role's tree; the last watering starts the flowering.
  void water(std::string_view role, const Waterer& waterer, std::int64_t now);
  // A new cycle: no waterers, watering.
  void resetTree(std::string_view role);
  // The waterings the waterer made on the day (YYYYMMDD), and one more.
  int wateredOn(std::string_view waterer, std::int64_t day);
  void countWatering(std::string_view waterer, std::int64_t day);
  // Every tree's cycle starts with this many waterings (the --tree-waterings start option).
  void setStartWaterings(int count) { m_startWaterings = count; }
  // Every role holds at least this many beads of each kind (the --least-beads start option).
  void setLeastBeads(std::int64_t count) { m_leastBeads = count; }

  // The role's experience pool; a role without a stored one has the starting pool.
  Pool pool(std::string_view role);
  void setPool(std::string_view role, const Pool& pool);
  // The experience a pet holds towards its next level.
  std::int64_t petExp(std::string_view pet);
  void setPetExp(std::string_view pet, std::int64_t exp);

 private:
  sqlite::Statements m_statements;
  int m_startWaterings = 0;
  std::int64_t m_leastBeads = 0;
};

}  // namespace devserver
