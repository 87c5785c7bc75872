#include "mission/Mod_Mission.h"

#include "core/mvc/connection/Data.h"

namespace mission {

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

void Mod_Mission::registerHandlers(core::Data&) {}

}  // namespace mission
