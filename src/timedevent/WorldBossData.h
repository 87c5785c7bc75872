#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/WarData.h"
#include "core/mvc/registry/SubData.h"
#include "core/protocols/Value.h"
#include "platform/core/ByteArray.h"
#include "timedevent/BossInfo.h"

namespace timedevent {

// The world-boss event: whether it runs and in which town, one record per boss town with its
// timing, life, damage ranking and revive entries, the own revive time and the report of the
// last boss fight. Durations from the server become moments of the client clock (ms) when a
// push is read.
class WorldBossData : public core::SubData {
 public:
  static constexpr int BOSS_TOWN_TYPE = 2;
  static constexpr int BOSS_STATUS_START = 1;
  static constexpr int BOSS_STATUS_UNSTART = 4;
  static constexpr int ACTION_SUCCESS = 0;

  // Minutes and seconds, each at least two digits: "00:00" for 0 or less; minutes uncapped.
  static std::string timeFormat(int seconds);

  // Builds one record per boss town from the town, chapter and monster tables.
  void Init();
  std::vector<std::shared_ptr<BossInfo>>& bossList() { return m_bossList; }
  // The first boss with that monster id, or null.
  std::shared_ptr<BossInfo> getBossInfoById(int bossId) const;

  // The boss of the boss town entered last; null before any.
  const std::shared_ptr<BossInfo>& nowBoss() const { return m_nowBoss; }
  void nowBoss(std::shared_ptr<BossInfo> boss) { m_nowBoss = std::move(boss); }

  // --- Readers of the pushes; each reads into locals first, so a short body changes nothing.
  // Those that need the current boss take nothing without one.
  // 903: start and end moments, life, full life, level, last kill award.
  bool get_world_boss_cd_time(platform::ByteArray& body);
  // 118: the boss's life. A body naming a family is a family war guardian's and is not taken.
  bool get_world_boss_data(platform::ByteArray& body);
  // 901: the damage ranking, replacing the current boss's.
  bool get_defeat_record_list(platform::ByteArray& body);
  // 919: the own damage row.
  bool updateselfhurt(platform::ByteArray& body);
  // 904: the own revive time in seconds, kept in ms whatever the boss; 0 or less is alive.
  bool updatePlayerDeathTime(platform::ByteArray& body);
  // 2021: another player's revive time, queued on the current boss; the own player's is not.
  bool reset_death_cd(platform::ByteArray& body);
  // 401 while the boss battle launcher waits for its report: a new report. Other battles'
  // reports are left alone.
  bool fight_world_boss(platform::ByteArray& body);
  // 925: the event runs only for open 1; its boss town.
  void updateActivityStatus(const core::ValueList& values);

  bool isOpen() const { return m_isOpen; }
  int BossScene() const { return m_bossScene; }
  std::int64_t rebithTime() const { return m_rebithTime; }
  const std::shared_ptr<battle::WarData>& warData() const { return m_warData; }
  int warStatus() const { return m_warStatus; }
  int combatBuff() const { return 0; }

 private:
  std::int64_t now() const;

  bool m_isOpen = false;
  int m_bossScene = -1;
  std::int64_t m_rebithTime = 0;
  int m_warStatus = ACTION_SUCCESS;
  std::shared_ptr<BossInfo> m_nowBoss;
  std::shared_ptr<battle::WarData> m_warData = std::make_shared<battle::WarData>();
  std::vector<std::shared_ptr<BossInfo>> m_bossList;
};

}  // namespace timedevent
