#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/WarData.h"
#include "core/mvc/registry/SubData.h"
#include "core/protocols/Value.h"
#include "platform/core/ByteArray.h"

namespace timedevent {

// A boss of the world-boss event, as far as its battle asks: its monster id and battle music.
struct BossInfo {
  int bossId = 0;
  std::string soundurl;  // a music file name, or "-1" for none
  std::uint32_t life = 0;
};

// The world-boss event's state, as push 925 reports it: whether it runs and its scene; the
// bosses; the report of the last boss fight.
class WorldBossMapData : public core::SubData {
 public:
  // Reply 401 while the boss battle launcher waits for its report: read from the body's start
  // into a new report. Other battles' reports are left alone.
  void fight_world_boss(platform::ByteArray& body);
  const std::shared_ptr<battle::WarData>& warData() const { return m_warData; }

  std::vector<BossInfo>& bossList() { return m_bossList; }
  // The first boss with that monster id, or null.
  const BossInfo* getBossInfoById(int bossId) const;

  // The boss of the boss scene entered last, by monster id; null before any.
  const BossInfo* nowBoss() const { return getBossInfoById(m_nowBoss); }
  void setNowBoss(int bossId) { m_nowBoss = bossId; }
  // Push 118: the boss's life, kept in nowBoss while there is one. A short body, or one naming
  // a family (a family war guardian's), changes nothing.
  bool get_world_boss_data(platform::ByteArray& body);

  // Push 904: the own death countdown in seconds, kept in milliseconds; 0 or less is alive.
  bool updatePlayerDeathTime(platform::ByteArray& body);
  std::int64_t rebithTime() const { return m_rebithTime; }

  // Push 925: the open flag (not 0 while the event runs) and the boss scene's id.
  void activitySwitch(const core::ValueList& values);

  bool isOpen() const { return m_open; }
  int bossMapId() const { return m_bossMapId; }

 private:
  bool m_open = false;
  int m_nowBoss = 0;
  std::int64_t m_rebithTime = 0;
  int m_bossMapId = 0;
  std::shared_ptr<battle::WarData> m_warData = std::make_shared<battle::WarData>();
  std::vector<BossInfo> m_bossList;
};

}  // namespace timedevent
