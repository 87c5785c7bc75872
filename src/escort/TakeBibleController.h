#pragma once

#include <string>
#include <vector>

#include "core/mvc/registry/SubController.h"
#include "escort/TakeBibleData.h"

namespace escort {

// The escort windows' queries over the escort model; each answers what the model holds now.
class TakeBibleController : public core::SubControllerWithOwnData<TakeBibleData> {
 public:
  int currentRole() const { return ownData->currentRole(); }
  int canTakeBibleTimes() const { return ownData->canTakeBibleTimes; }
  int canRobTimes() const { return ownData->canRobTimes; }
  int cdTime() const { return ownData->cdTime; }
  const std::vector<TakeBibleInfoPtr>& playerTakeBibleList() const {
    return ownData->playerTakeBibleList();
  }
  const TakeBibleInfoPtr& newPlayer() const { return ownData->newPlayer; }
  TakeBibleInfoPtr getTakeBibleInfoById(const std::string& id) const {
    return ownData->getTakeBibleInfoById(id);
  }
};

}  // namespace escort
