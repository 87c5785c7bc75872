#pragma once

#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace progress {

// The research model; the research window reads the pushes it takes whole.
class QiShuData : public core::SubData {
 public:
  void updateDeployInfo(platform::ByteArray&) {}
  void updateTechnology(platform::ByteArray&) {}
};

}  // namespace progress
