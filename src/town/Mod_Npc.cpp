#include "town/Mod_Npc.h"

#include "core/mvc/connection/Data.h"
#include "items/ItemData.h"

namespace town {

const core::ActionList& Mod_Npc::Actions() {
  static const core::ActionList list{
      {"Repurchase", &Repurchase},
  };
  return list;
}

void Mod_Npc::registerHandlers(core::Data& data) {
  const auto item = data.item();
  data.registerDataCallback(Repurchase,
                            [item](const core::Reply& reply) { item->Repurchase(reply.body); });
}

}  // namespace town
