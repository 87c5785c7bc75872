#pragma once

#include <cstdint>

#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace formation {

// The formations' model, as far as the activation result goes.
class DeployData : public core::SubData {
 public:
  // The code of a successful activation (MATRIX_USE_OK).
  static constexpr std::int32_t DEPLOY_ACTIVE_SUCCESS = 10;

  // Reply 130 (raw, shared with the operation result): code, parameter. The code becomes
  // `result`; on success the parameter becomes the active and the current formation.
  void updateDeployResult(platform::ByteArray& body);

  std::int32_t result = 0;
  std::int32_t activeDeployId = 0;
  std::int32_t currentDeployId = 0;
};

}  // namespace formation
