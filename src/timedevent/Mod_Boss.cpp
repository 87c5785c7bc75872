/*
 * Names the world boss actions and ties each to what handles its reply. Seven go to readers of
 * WorldBossData, thirteen get an empty callback, and ACTIVITY_SWITCH is handled through the
 * reply's values, which together make up the 21 entries of Actions(). A new record therefore needs
 * both an entry in the list and a binding.
 */
#include "timedevent/Mod_Boss.h"

#include "core/mvc/connection/Data.h"
#include "core/mvc/connection/ReplyReader.h"
#include "timedevent/WorldBossData.h"

namespace timedevent {

const core::ActionList& Mod_Boss::Actions() {
  // Built at the first call and kept, so the returned reference stays valid. The entries point at
  // the records and do not copy them.
  static const core::ActionList list = {
      {"GET_BOSS_CD_TIME", &GET_BOSS_CD_TIME},
      {"get_world_boss_data", &get_world_boss_data},
      {"get_defeat_record_list", &get_defeat_record_list},
      {"PLAYER_DEATH_REBIRTH", &PLAYER_DEATH_REBIRTH},
      {"clear_death_cd", &clear_death_cd},
      {"strengthen_combat", &strengthen_combat},
      {"super_reborn", &super_reborn},
      {"reset_death_cd", &reset_death_cd},
      {"hurt_world_boss", &hurt_world_boss},
      {"update_world_boss_position", &update_world_boss_position},
      {"player_Fuhuo", &player_Fuhuo},
      {"player_world_boss_buff", &player_world_boss_buff},
      {"fight_world_boss", &fight_world_boss},
      {"defeat_world_boss", &defeat_world_boss},
      {"select_faction_boss_time", &select_faction_boss_time},
      {"faction_boss_time_list", &faction_boss_time_list},
      {"set_robot", &set_robot},
      {"open_world_boss", &open_world_boss},
      {"close_world_boss", &close_world_boss},
      {"updateselfhurt", &updateselfhurt},
      {"ACTIVITY_SWITCH", &ACTIVITY_SWITCH},
  };
  return list;
}

void Mod_Boss::registerHandlers(core::Data& data) {
  using Model = WorldBossData;
  // Here and at PLAYER_DEATH_REBIRTH the reader's name differs from the action's; the other five
  // pairs share one name.
  core::bindStrictReader(data, GET_BOSS_CD_TIME, &Model::get_world_boss_cd_time);
  core::bindStrictReader(data, get_world_boss_data, &Model::get_world_boss_data);
  core::bindStrictReader(data, get_defeat_record_list, &Model::get_defeat_record_list);
  core::bindStrictReader(data, PLAYER_DEATH_REBIRTH, &Model::updatePlayerDeathTime);
  core::bindStrictReader(data, reset_death_cd, &Model::reset_death_cd);
  core::bindStrictReader(data, fight_world_boss, &Model::fight_world_boss);
  core::bindStrictReader(data, updateselfhurt, &Model::updateselfhurt);
  // The records without numbers never arrive; they are bound so that the table is whole.
  for (const core::ActionRecord* silent :
       {&clear_death_cd, &strengthen_combat, &super_reborn, &hurt_world_boss,
        &update_world_boss_position, &player_Fuhuo, &player_world_boss_buff, &defeat_world_boss,
        &select_faction_boss_time, &faction_boss_time_list, &set_robot, &open_world_boss,
        &close_world_boss}) {
    data.registerDataCallback(*silent, [](const core::Reply&) {});
  }
  // Fetched once and captured, so the callback does not look the model up at each reply.
  const auto boss = data.worldBoss();
  data.registerDataCallback(ACTIVITY_SWITCH, [boss](const core::Reply& reply) {
    // A reply without values leaves the activity's status as it was.
    if (reply.values) boss->updateActivityStatus(*reply.values);
  });
}

}  // namespace timedevent
