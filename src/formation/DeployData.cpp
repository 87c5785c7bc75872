#include "formation/DeployData.h"

#include "platform/core/ByteArray.h"

namespace formation {

void DeployData::updateDeployResult(platform::ByteArray& body) {
  const std::int32_t code = body.readInt();
  const std::int32_t id = body.readInt();
  result = code;
  if (code != DEPLOY_ACTIVE_SUCCESS) return;
  activeDeployId = id;
  currentDeployId = id;
}

}  // namespace formation
