#include "timedevent/Mod_MengYan.h"

#include "core/mvc/connection/Data.h"
#include "timedevent/MengYanData.h"

namespace timedevent {

const core::ActionList& Mod_MengYan::Actions() {
  static const core::ActionList list;
  return list;
}

void Mod_MengYan::registerHandlers(core::Data& data) {
  const auto tower = data.mengYan();
  data.registerDataCallback(REQUST_FIGHT,
                            [tower](const core::Reply& reply) { tower->parseWar(reply.body); });
}

}  // namespace timedevent
