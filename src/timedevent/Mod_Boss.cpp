#include "timedevent/Mod_Boss.h"

#include "core/mvc/connection/Data.h"
#include "core/mvc/connection/ReplyReader.h"
#include "timedevent/WorldBossMapData.h"

namespace timedevent {

const core::ActionList& Mod_Boss::Actions() {
  static const core::ActionList list = {
      {"get_world_boss_data", &get_world_boss_data},
      {"PLAYER_DEATH_REBIRTH", &PLAYER_DEATH_REBIRTH},
      {"fight_world_boss", &fight_world_boss},
      {"ACTIVITY_SWITCH", &ACTIVITY_SWITCH},
  };
  return list;
}

void Mod_Boss::registerHandlers(core::Data& data) {
  core::bindStrictReader(data, get_world_boss_data, &WorldBossMapData::get_world_boss_data);
  core::bindStrictReader(data, PLAYER_DEATH_REBIRTH, &WorldBossMapData::updatePlayerDeathTime);
  const auto boss = data.worldBossMap();
  data.registerDataCallback(
      fight_world_boss, [boss](const core::Reply& reply) { boss->fight_world_boss(reply.body); });
  data.registerDataCallback(ACTIVITY_SWITCH, [boss](const core::Reply& reply) {
    if (reply.values) boss->activitySwitch(*reply.values);
  });
}

}  // namespace timedevent
