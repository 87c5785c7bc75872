#include "familywar/Mod_FamilyWar.h"

#include "core/mvc/connection/Data.h"
#include "core/mvc/connection/ReplyReader.h"
#include "familywar/FamilyWarData.h"

namespace familywar {

const core::ActionList& Mod_FamilyWar::Actions() {
  static const core::ActionList list{{"PREPARE_ENTER_SCENE", &PREPARE_ENTER_SCENE},
                                     {"FAMILY_WAR_OPERATE", &FAMILY_WAR_OPERATE}};
  return list;
}

void Mod_FamilyWar::registerHandlers(core::Data& data) {
  core::bindStrictReader(data, FAMILY_WAR_OPERATE, &FamilyWarData::updateOperateResult);
}

}  // namespace familywar
