#include "timedevent/WorldBossMapData.h"

#include "core/mvc/connection/Data.h"

namespace timedevent {

void WorldBossMapData::activitySwitch(const core::ValueList& values) {
  if (values.size() < 2) return;
  m_open = values[0].asInt() != 0;
  m_bossMapId = static_cast<int>(values[1].asInt());
}

}  // namespace timedevent

namespace core {

std::shared_ptr<timedevent::WorldBossMapData> Data::worldBossMap() {
  return createObject<timedevent::WorldBossMapData>();
}

}  // namespace core
