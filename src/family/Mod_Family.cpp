#include "family/Mod_Family.h"

#include "character/PlayerData.h"
#include "core/mvc/connection/Data.h"
#include "town/NpcData.h"

namespace family {

const core::ActionList& Mod_Family::Actions() {
  static const core::ActionList list;
  return list;
}

void Mod_Family::registerHandlers(core::Data& data) {
  const auto npc = data.npc();
  data.registerDataCallback(
      OpenShop, [npc](const core::Reply& reply) { npc->OpenShop(reply.body, reply.serial); });
}

void Mod_Family::bindPlayerReplies(core::Data& data) {
  const auto player = data.player();
  data.registerDataCallback(UPDATE_INCENSE_TIMES, [player](const core::Reply& reply) {
    player->updateFamilyIncenseTimes(reply.body);
  });
}

}  // namespace family
