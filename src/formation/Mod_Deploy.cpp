#include "formation/Mod_Deploy.h"

#include "core/mvc/connection/Data.h"
#include "formation/DeployData.h"

namespace formation {

const core::ActionList& Mod_Deploy::Actions() {
  static const core::ActionList list{{"Deploy_List", &Deploy_List}};
  return list;
}

void Mod_Deploy::registerHandlers(core::Data& data) {
  const auto deploy = data.createObject<DeployData>();
  // Bound so that the list's listeners run; its entries are read with the formation feature.
  data.registerDataCallback(Deploy_List, [](const core::Reply&) {});
  data.registerDataCallback(Active_Deploy, [deploy](const core::Reply& reply) {
    deploy->updateDeployResult(reply.body);
  });
}

}  // namespace formation
