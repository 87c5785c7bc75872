#include "formation/Mod_Deploy.h"

#include "core/mvc/connection/Data.h"
#include "formation/DeployData.h"

namespace formation {

const core::ActionList& Mod_Deploy::Actions() {
  static const core::ActionList list;
  return list;
}

void Mod_Deploy::registerHandlers(core::Data& data) {
  const auto deploy = data.createObject<DeployData>();
  data.registerDataCallback(Active_Deploy, [deploy](const core::Reply& reply) {
    deploy->updateDeployResult(reply.body);
  });
}

}  // namespace formation
