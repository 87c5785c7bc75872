/*
 * Binds the replies of the mission module to the shared mission model. Each handler registered
 * here passes the reply body to one method of the model, except for Create_Mission, whose reply
 * goes through a strict reader. The handlers keep what data.mission() returned at registration, so
 * the model has to exist by then.
 */
#include "mission/Mod_Mission.h"

#include "core/mvc/connection/Data.h"
#include "core/mvc/connection/ReplyReader.h"
#include "mission/MissionData.h"

namespace mission {

// Built on the first call; the entries point at the static records, so they stay valid for the
// run.
const core::ActionList& Mod_Mission::Actions() {
  static const core::ActionList list{
      {"Get_Mission_List", &Get_Mission_List},
      {"Create_Mission", &Create_Mission},
      {"Enter_Mission", &Enter_Mission},
      {"Leave_Mission", &Leave_Mission},
      {"Fight_Monster", &Fight_Monster},
      {"GET_MISSION_PASS_REWAED", &GET_MISSION_PASS_REWAED},
      {"CHOOSE_REWARD", &CHOOSE_REWARD},
  };
  return list;
}

void Mod_Mission::registerHandlers(core::Data& data) {
  const auto mission = data.mission();
  data.registerDataCallback(Get_Mission_List, [mission](const core::Reply& reply) {
    mission->setMissionList(reply.body);
  });
  core::bindStrictReader(data, Create_Mission, &MissionData::createMission);
  data.registerDataCallback(
      Enter_Mission, [mission](const core::Reply& reply) { mission->enterMission(reply.body); });
  data.registerDataCallback(
      Fight_Monster, [mission](const core::Reply& reply) { mission->fightMonster(reply.body); });
  data.registerDataCallback(GET_MISSION_PASS_REWAED, [mission](const core::Reply& reply) {
    mission->updateBoxReward(reply.body);
  });
  data.registerDataCallback(
      SHOW_REWARD, [mission](const core::Reply& reply) { mission->showResult(reply.body); });
}

}  // namespace mission
