#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/ActivityStore.h"
#include "devserver/ArenaStore.h"
#include "devserver/DailyCountStore.h"
#include "devserver/DuelStore.h"
#include "devserver/EscortStore.h"
#include "devserver/FamilyStore.h"
#include "devserver/FamilyWarStore.h"
#include "devserver/FateCardStore.h"
#include "devserver/FightStore.h"
#include "devserver/FormationStore.h"
#include "devserver/FriendStore.h"
#include "devserver/HomeStore.h"
#include "devserver/ItemStore.h"
#include "devserver/LootStore.h"
#include "devserver/MailStore.h"
#include "devserver/MissionStore.h"
#include "devserver/NightmareStore.h"
#include "devserver/PetGrowthStore.h"
#include "devserver/PetStoneStore.h"
#include "devserver/ProgressStore.h"
#include "devserver/QuestStore.h"
#include "devserver/RecruitStore.h"
#include "devserver/ShopStore.h"
#include "devserver/SweepStore.h"
#include "devserver/TowerStore.h"
#include "devserver/WorldBossStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace devserver {

// The role of an account, with where it stands in the world.
struct Role {
  std::string openId;
  std::string guid;  // 16 hexadecimal digits
  std::string name;
  int role = 0;  // the chosen role byte
  int townId = 0;
  double x = 0;
  double y = 0;

  // The model id of the role byte, as the stand-in configuration's `Roles` rows give it; 0 for
  // a byte of no role.
  int modelId() const;
};

// What a role has gathered: its level, experience, currencies and VIP level.
struct RoleStats {
  int level = 1;
  std::int64_t exp = 0;
  std::int64_t silver = 0;
  std::int64_t ingots = 0;
  int vipLevel = 0;
  // Not stored: the least VIP experience of the start options (the server takes no payments).
  std::int64_t vipExp = 0;
};

// The accounts in an SQLite file, one role per account, every access a prepared statement.
// A pet of a role, in a slot of its carried list.
struct PetRow {
  std::string guid;  // 16 hexadecimal digits
  std::string name;
  int slot = 0;
  int level = 1;
  int tableId = 0;  // the pet table's id
  int model = 0;
};

class Accounts {
 public:
  // Where a new role starts.
  static constexpr int START_TOWN = 1;
  static constexpr double START_X = 400;
  static constexpr double START_Y = 300;
  // The carried-pet slots a role starts with, and the most it can open.
  static constexpr int START_PET_SLOTS = 6;
  static constexpr int MAX_PET_SLOTS = 11;

  enum class Outcome { Created, SameName, HasRole };
  struct Creation {
    Outcome outcome;
    std::optional<Role> role;  // the new role when created
  };

  // Creates the file and its folder when missing; throws std::runtime_error when it cannot.
  explicit Accounts(const std::filesystem::path& file);
  ~Accounts();
  Accounts(const Accounts&) = delete;
  Accounts& operator=(const Accounts&) = delete;

  std::optional<Role> findByOpenId(std::string_view openId);
  std::optional<Role> findByGuid(std::string_view guid);
  std::optional<Role> findByName(std::string_view name);
  // Every role, in the order they were made.
  std::vector<Role> roles();
  Creation create(std::string_view openId, std::string_view name, int role);
  // The roles' item containers, in the same file.
  ItemStore& items() { return *m_items; }
  // The roles' quests, in the same file.
  QuestStore& quests() { return *m_quests; }
  // The monster groups and the saved reports, in the same file.
  FightStore& fights() { return *m_fights; }
  // The pet duel's line-ups, passed waves and activities, in the same file.
  DuelStore& duels() { return *m_duels; }
  // The roles' friends, blacklists and recent contacts, in the same file.
  FriendStore& friends() { return *m_friends; }
  // The roles' tower climbs, in the same file.
  TowerStore& towers() { return *m_towers; }
  // The arena's ladder, counters and reports, in the same file.
  ArenaStore& arena() { return *m_arena; }
  // The escort runs and counters, in the same file.
  EscortStore& escorts() { return *m_escorts; }
  // The roles' mail boxes.
  MailStore& mails() { return *m_mails; }
  // The families, their members, applicants, invitations and events, in the same file.
  FamilyStore& families() { return *m_families; }
  // The family war tournament, its bets and guardians, in the same file.
  FamilyWarStore& familyWar() { return *m_familyWar; }
  // The daily rewards the roles took, in the same file.
  ActivityStore& activities() { return *m_activities; }
  // The day's counts of the counted activities, in the same file.
  DailyCountStore& dailyCounts() { return *m_dailyCounts; }
  // The roles' formations and formation skills, in the same file.
  FormationStore& formations() { return *m_formations; }
  // The missions and the roles' mission records and runs, in the same file.
  MissionStore& missions() { return *m_missions; }
  // The pets' growth values, the roles' growth points and ascensions, in the same file.
  PetGrowthStore& petGrowth() { return *m_petGrowth; }
  // The stones in the pets' holes, in the same file.
  PetStoneStore& petStones() { return *m_petStones; }
  // The zoo's recruit states, in the same file.
  RecruitStore& recruits() { return *m_recruits; }
  // The roles' research levels and timers, in the same file.
  ProgressStore& progress() { return *m_progress; }
  // The rounds the roles swept, in the same file.
  SweepStore& sweeps() { return *m_sweeps; }
  ShopStore& shops() { return *m_shops; }
  // The world-boss event, its boss's life and the roles' damage, in the same file.
  WorldBossStore& worldBoss() { return *m_worldBoss; }
  NightmareStore& nightmare() { return *m_nightmare; }
  // The roles' farms and farm messages, in the same file.
  HomeStore& homes() { return *m_homes; }
  // The roles' dragon caves, in the same file.
  LootStore& loot() { return *m_loot; }
  // The roles' fate-card hands, in the same file.
  FateCardStore& fateCards() { return *m_fateCards; }
  // A role's stats; a role without a stored row has the starting ones. The level read is at
  // least the least level (1 unless set), the silver and the ingots at least their least
  // amounts (0 unless set).
  RoleStats stats(std::string_view guid);
  // Whether each role hears one line of every announced chat channel as it enters (the
  // --announce start option).
  void setEntryAnnouncements(bool on) { m_entryAnnouncements = on; }
  bool entryAnnouncements() const { return m_entryAnnouncements; }
  // Every role is read at this level at least, stored or not (the --least-level start option).
  void setLeastLevel(int level) { m_leastLevel = level; }
  // Every role is read with this much silver at least (the --least-silver start option).
  void setLeastSilver(std::int64_t silver) { m_leastSilver = silver; }
  // Every role is read with this many ingots at least (the --least-ingots start option).
  void setLeastIngots(std::int64_t ingots) { m_leastIngots = ingots; }
  // Every role is read at this VIP level and with this VIP experience at least (the
  // --least-vip and --least-vip-exp start options).
  void setLeastVip(int level, std::int64_t exp) {
    m_leastVip = level;
    m_leastVipExp = exp;
  }
  void setStats(std::string_view guid, const RoleStats& stats);
  // The days the server's day was turned on from the clock's (/control/newday): kept in the
  // file and read at start, none until the first turn.
  std::int64_t daysTurned() const { return m_daysTurned; }
  void turnDay();
  // Where a role stands: its town and position in design units.
  void setPlace(std::string_view guid, int townId, double x, double y);
  // A role's pets by slot; a role asking the first time is given the two starting pets.
  std::vector<PetRow> pets(std::string_view roleGuid);
  // The slots of a role's carried pet list.
  int petSlots(std::string_view roleGuid);
  void setPetSlots(std::string_view roleGuid, int slots);
  // Gives the role the pet in its first free carried slot, with a new GUID; none when every
  // slot is taken.
  std::optional<PetRow> addPet(std::string_view roleGuid, PetRow pet);
  // Removes the role's pet for good; whether the role had it.
  bool releasePet(std::string_view roleGuid, std::string_view petGuid);
  void setPetLevel(std::string_view roleGuid, std::string_view petGuid, int level);
  // A fresh random GUID of 16 hexadecimal digits.
  std::string newGuid();

 private:
  void release();
  void readDaysTurned();
  // The stored carried-list size; none before the role was given its starting pets.
  std::optional<int> storedPetSlots(std::string_view roleGuid);
  std::optional<Role> findOne(sqlite3_stmt* statement, std::string_view key);
  // Throws with SQLite's message when code is not the expected one.
  void check(int code, int expected, const char* what);

  sqlite3* m_db = nullptr;
  sqlite3_stmt* m_byOpenId = nullptr;
  sqlite3_stmt* m_byGuid = nullptr;
  sqlite3_stmt* m_byName = nullptr;
  sqlite3_stmt* m_insert = nullptr;
  std::unique_ptr<ItemStore> m_items;
  std::unique_ptr<QuestStore> m_quests;
  std::unique_ptr<FightStore> m_fights;
  std::unique_ptr<DuelStore> m_duels;
  std::unique_ptr<SweepStore> m_sweeps;
  std::unique_ptr<ShopStore> m_shops;
  std::unique_ptr<HomeStore> m_homes;
  std::unique_ptr<LootStore> m_loot;
  std::unique_ptr<FateCardStore> m_fateCards;
  std::unique_ptr<TowerStore> m_towers;
  std::unique_ptr<FriendStore> m_friends;
  std::unique_ptr<ArenaStore> m_arena;
  std::unique_ptr<EscortStore> m_escorts;
  int m_leastLevel = 1;
  bool m_entryAnnouncements = false;
  std::int64_t m_leastSilver = 0;
  std::int64_t m_leastIngots = 0;
  std::int64_t m_daysTurned = 0;
  int m_leastVip = 0;
  std::int64_t m_leastVipExp = 0;
  std::unique_ptr<FormationStore> m_formations;
  std::unique_ptr<MissionStore> m_missions;
  std::unique_ptr<PetGrowthStore> m_petGrowth;
  std::unique_ptr<PetStoneStore> m_petStones;
  std::unique_ptr<RecruitStore> m_recruits;
  std::unique_ptr<ProgressStore> m_progress;
  std::unique_ptr<MailStore> m_mails;
  std::unique_ptr<FamilyStore> m_families;
  std::unique_ptr<FamilyWarStore> m_familyWar;
  std::unique_ptr<ActivityStore> m_activities;
  std::unique_ptr<DailyCountStore> m_dailyCounts;
  std::unique_ptr<WorldBossStore> m_worldBoss;
  std::unique_ptr<NightmareStore> m_nightmare;
  sqlite3_stmt* m_stats = nullptr;
  sqlite3_stmt* m_setStats = nullptr;
  sqlite3_stmt* m_pets = nullptr;
  sqlite3_stmt* m_insertPet = nullptr;
  sqlite3_stmt* m_setPlace = nullptr;
  sqlite3_stmt* m_petSlots = nullptr;
  sqlite3_stmt* m_setPetSlots = nullptr;
  sqlite3_stmt* m_releasePet = nullptr;
  sqlite3_stmt* m_setPetLevel = nullptr;
  sqlite3_stmt* m_setDaysTurned = nullptr;
};

}  // namespace devserver
