/*
 * Routes the replies of the family module to their static readers or, for the shop, to the NPC
 * data object. Most go through bindFamily, which lets the reader decide whether the reply's
 * listeners run.
 */
#include "family/Mod_Family.h"

#include "character/PlayerData.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/connection/ReplyReader.h"
#include "family/FamilyData.h"
#include "familywar/FamilyFuncListData.h"
#include "town/NpcData.h"

namespace family {

namespace {

// A family reader that tells whether it took the reply; a refused reply runs no listeners.
void bindFamily(core::Data& data, const core::ActionRecord& record,
                bool (*reader)(platform::ByteArray&)) {
  data.registerDataCallback(record, [reader](const core::Reply& reply) {
    // Cleared before the call, so the flag stays false if the reader throws.
    reply.listen = false;
    reply.listen = reader(reply.body);
  });
}

}  // namespace

// The list is built on the first call and shared by later ones.
const core::ActionList& Mod_Family::Actions() {
  static const core::ActionList list{{"UPDATE_INCENSE_TIMES", &UPDATE_INCENSE_TIMES}};
  return list;
}

void Mod_Family::registerHandlers(core::Data& data) {
  bindFamily(data, FAMILYLIST, &FamilyData::ListFamily);
  bindFamily(data, DETAIL, &FamilyData::onDetail);
  bindFamily(data, MEMBERLIST, &FamilyData::onMemberlist);
  bindFamily(data, FAMILY_EVENT_LIST, &FamilyData::EventList);
  bindFamily(data, FAMILY_EVENT_UPDATA, &FamilyData::EventUpdata);
  bindFamily(data, FAMILY_INVITE, &FamilyData::onInvite);
  bindFamily(data, OPERATOR_RESULT, &FamilyData::onOperatorResult);
  // The lambda keeps its own copy of npc. This reader also needs the reply's serial, which
  // bindFamily does not pass on.
  const auto npc = data.npc();
  data.registerDataCallback(
      OpenShop, [npc](const core::Reply& reply) { npc->OpenShop(reply.body, reply.serial); });
  bindFamily(data, ApplyList, &FamilyData::ApplyList);
  core::bindReader(data, UPDATE_INCENSE_TIMES, &character::PlayerData::updateFamilyIncenseTimes);
  core::bindStrictReader(data, FamilyWarStatusRequest,
                         &familywar::FamilyFuncListData::updateFamilyWarStatus);
}

}  // namespace family
