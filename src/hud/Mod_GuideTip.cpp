#include "hud/Mod_GuideTip.h"

#include "core/mvc/connection/Data.h"
#include "hud/GuideData.h"

namespace hud {

const core::ActionList& Mod_GuideTip::Actions() {
  static const core::ActionList list{{"Guide_Function_Open", &Guide_Function_Open}};
  return list;
}

void Mod_GuideTip::registerHandlers(core::Data& data) {
  const auto guide = data.createObject<GuideData>();
  data.registerDataCallback(Guide_Function_Open,
                            [guide](const core::Reply& reply) { guide->FunctionOpen(reply.body); });
}

}  // namespace hud
