/*
 * Answers other windows' questions from DeployData, falling back to a neutral answer when there is
 * no data to ask.
 */
#include "formation/DeployController.h"

#include <algorithm>

#include "character/PlayerData.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"

namespace formation {

std::vector<std::int64_t> DeployController::getRoleModelList() const {
  core::Data* data = ownData ? ownData->data() : nullptr;
  // The list has one element even without data, and its model id is then 0.
  return {data != nullptr ? data->player()->roleInfo.modelId : 0};
}

bool DeployController::hasSkillLearned(int skillId) const {
  if (!ownData) return false;
  // This call also refreshes the take flags of the entries it returns.
  const auto& skills = ownData->getCurrentSkillList();
  const auto found = std::find_if(skills.begin(), skills.end(),
                                  [skillId](const auto& skill) { return skill.id == skillId; });
  return found != skills.end() && found->learned;
}

}  // namespace formation

namespace core {

std::shared_ptr<formation::DeployController> Controller::deployCtrl() {
  return createObject<formation::DeployController>();
}

}  // namespace core
