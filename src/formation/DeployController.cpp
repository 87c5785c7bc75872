#include "formation/DeployController.h"

#include <algorithm>

#include "core/mvc/registry/Controller.h"

namespace formation {

bool DeployController::hasSkillLearned(int skillId) const {
  const auto found = std::find_if(skills.begin(), skills.end(),
                                  [skillId](const Skill& skill) { return skill.id == skillId; });
  return found != skills.end() && found->learned;
}

}  // namespace formation

namespace core {

std::shared_ptr<formation::DeployController> Controller::deployCtrl() {
  return createObject<formation::DeployController>();
}

}  // namespace core
