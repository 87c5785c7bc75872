/*
 * Connects the tutorial's action records to the guide model: Actions lists them by name, and
 * registerHandlers routes the body of each reply to its parser.
 */
#include "hud/Mod_GuideTip.h"

#include "core/mvc/connection/Data.h"
#include "hud/GuideData.h"

namespace hud {

const core::ActionList& Mod_GuideTip::Actions() {
  static const core::ActionList list{
      {"Guide_Function_Open", &Guide_Function_Open},
      {"Guide_Tip_Open", &Guide_Tip_Open},
      {"GUIDE_ITEM_GET", &GUIDE_ITEM_GET},
  };
  return list;
}

void Mod_GuideTip::registerHandlers(core::Data& data) {
  // Each callback captures this pointer by value, because the local is gone by the time a reply
  // arrives.
  const auto guide = data.guide();
  data.registerDataCallback(Guide_Function_Open,
                            [guide](const core::Reply& reply) { guide->FunctionOpen(reply.body); });
  data.registerDataCallback(Guide_Tip_Open,
                            [guide](const core::Reply& reply) { guide->Tip_Open(reply.body); });
  data.registerDataCallback(
      GUIDE_ITEM_GET, [guide](const core::Reply& reply) { guide->updateItemGetList(reply.body); });
}

}  // namespace hud
