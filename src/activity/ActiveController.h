#pragma once

#include "activity/ActiveData.h"
#include "core/mvc/registry/SubController.h"

namespace activity {

// The active-value model's controller; it holds nothing of its own.
class ActiveController : public core::SubControllerWithOwnData<ActiveData> {
 public:
  const std::shared_ptr<ActiveData>& data() const { return ownData; }
};

}  // namespace activity
