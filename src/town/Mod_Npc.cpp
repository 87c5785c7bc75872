/*
 * Lists the NPC module's action records by name and connects its incoming replies to the models
 * that read them.
 */
#include "town/Mod_Npc.h"

#include "core/mvc/connection/Data.h"
#include "items/ItemData.h"
#include "town/NpcData.h"

namespace town {

// Built once, on the first call; the entries point at the class's static records rather than
// copies.
const core::ActionList& Mod_Npc::Actions() {
  static const core::ActionList list{
      {"ShowEventList", &ShowEventList}, {"OpenShop", &OpenShop},
      {"SellItem", &SellItem},           {"BuyItem", &BuyItem},
      {"Repurchase", &Repurchase},       {"Keys", &Keys},
      {"FamilyOperate", &FamilyOperate},
  };
  return list;
}

void Mod_Npc::registerHandlers(core::Data& data) {
  const auto npc = data.npc();
  data.registerDataCallback(ShowEventList,
                            [npc](const core::Reply& reply) { npc->ShowEventList(reply.body); });
  // The serial goes along with the body because reply 134 also answers other shops.
  data.registerDataCallback(
      OpenShop, [npc](const core::Reply& reply) { npc->OpenShop(reply.body, reply.serial); });
  const auto item = data.Item();
  // The buy-back list belongs to the item model, not the NPC one.
  data.registerDataCallback(Repurchase,
                            [item](const core::Reply& reply) { item->Repurchase(reply.body); });
  data.registerDataCallback(Keys, [npc](const core::Reply& reply) { npc->HandleKey(reply.body); });
  // Reply 147 moves the own player: the player table binds it.
}

}  // namespace town
