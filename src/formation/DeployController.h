#pragma once

#include <vector>

#include "core/mvc/registry/SubController.h"

namespace formation {

// The formation as other windows ask about it: whether it is open and which skills it knows.
class DeployController : public core::SubController {
 public:
  struct Skill {
    int id = 0;
    bool learned = false;
  };

  // The formation function is open.
  bool hasOpen() const { return currentDeployId != -1; }
  // The learned flag of the first skill of the current formation with that id.
  bool hasSkillLearned(int skillId) const;

  int currentDeployId = -1;
  std::vector<Skill> skills;
};

}  // namespace formation
