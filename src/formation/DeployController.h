#pragma once

#include <cstdint>
#include <vector>

#include "core/mvc/registry/SubController.h"
#include "formation/DeployData.h"

namespace formation {

// The formation as other windows ask about it.
class DeployController : public core::SubControllerWithOwnData<DeployData> {
 public:
  // The formation function is open: a viewed formation is known.
  bool hasOpen() const { return ownData && ownData->currentDeployId() != -1; }
  // The model ids of the figures a battle launcher loads: the main role's.
  std::vector<std::int64_t> getRoleModelList() const;
  // The learned flag of the skill-list entry with that id; false without one.
  bool hasSkillLearned(int skillId) const;
};

}  // namespace formation
