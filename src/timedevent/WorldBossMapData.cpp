#include "timedevent/WorldBossMapData.h"

#include <algorithm>

#include "battle/view/WorldBossWarView.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "core/protocols/DataUtils.h"

namespace timedevent {

void WorldBossMapData::activitySwitch(const core::ValueList& values) {
  if (values.size() < 2) return;
  m_open = values[0].asInt() != 0;
  m_bossMapId = static_cast<int>(values[1].asInt());
}

void WorldBossMapData::fight_world_boss(platform::ByteArray& body) {
  // The report is the world boss's only while its battle window is open; without a view (a
  // bare data session) it is the mission fight's.
  if (!core::View::hasInstance() || !core::View::getInstance().worldBossWar()->opened()) return;
  auto report = std::make_shared<battle::WarData>();
  body.setPosition(0);
  report->parseWarData(body);
  m_warData = std::move(report);
}

bool WorldBossMapData::get_world_boss_data(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  body.setPosition(0);
  readGuid(body);
  body.readInt();
  const std::uint32_t life = body.readUnsignedInt();
  body.readInt();
  // A body naming a family is a family war guardian's: the boss of the last boss scene keeps
  // its life.
  if (readGuid(body) != core::DataUtils::GUID_INVALID) return false;
  const auto now = std::find_if(m_bossList.begin(), m_bossList.end(),
                                [this](const BossInfo& boss) { return boss.bossId == m_nowBoss; });
  if (now != m_bossList.end()) now->life = life;
  return true;
}

bool WorldBossMapData::updatePlayerDeathTime(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  body.setPosition(0);
  m_rebithTime = std::int64_t{body.readInt()} * 1000;
  return true;
}

const BossInfo* WorldBossMapData::getBossInfoById(int bossId) const {
  const auto it = std::find_if(m_bossList.begin(), m_bossList.end(),
                               [bossId](const BossInfo& boss) { return boss.bossId == bossId; });
  return it == m_bossList.end() ? nullptr : &*it;
}

}  // namespace timedevent

namespace core {

std::shared_ptr<timedevent::WorldBossMapData> Data::worldBossMap() {
  return createObject<timedevent::WorldBossMapData>();
}

}  // namespace core
