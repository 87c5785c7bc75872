/*
 * Names four town records for lookup and routes four replies to the models. Scene traffic goes to
 * the map model, while the reply to leaving the family city goes to the player model.
 * LeaveFamilyCity is bound but is not in the name list.
 */
#include "town/Mod_Town.h"

#include "character/PlayerData.h"
#include "core/mvc/connection/Data.h"
#include "town/MapData.h"

namespace town {

const core::ActionList& Mod_Town::Actions() {
  static const core::ActionList list{
      {"RequestBaseAttr", &RequestBaseAttr},
      {"Move_To", &Move_To},
      {"Leave_Town", &Leave_Town},
      {"RemovePlayer", &RemovePlayer},
  };
  return list;
}

void Mod_Town::registerHandlers(core::Data& data) {
  const auto map = data.map();
  data.registerDataCallback(RequestBaseAttr,
                            [map](const core::Reply& reply) { map->RequestBaseAttr(reply.body); });
  data.registerDataCallback(Move_To, [map](const core::Reply& reply) { map->moveTo(reply.body); });
  // Unlike its neighbours it takes the decoded GUID, as text, instead of the body; a reply without
  // values removes nobody.
  data.registerDataCallback(RemovePlayer, [map](const core::Reply& reply) {
    if (reply.values != nullptr && !reply.values->empty()) {
      map->removeplayer((*reply.values)[0].asText());
    }
  });
  const auto player = data.player();
  data.registerDataCallback(LeaveFamilyCity, [player](const core::Reply& reply) {
    player->updatePlayerDataForTown(reply.body);
  });
}

}  // namespace town
