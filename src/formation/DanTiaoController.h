#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/mvc/registry/SubController.h"
#include "formation/DanTiaoData.h"

namespace formation {

// The pet duel's queries over its model.
class DanTiaoController : public core::SubControllerWithOwnData<DanTiaoData> {
 public:
  // The duel runs: the last state push did not stop it.
  bool autoOpen() const { return !ownData->isStop; }
  int openGridIndex() const { return ownData->openGridIndex; }
  int currentPetIndex() const { return ownData->currentPetIndex(); }
  int currentMonsterGroupIndex() const { return ownData->currentMonsterGroupIndex(); }
  DanTiaoData::LineUp& currentPetGroupInfo() const { return ownData->currentPetGroupInfo(); }
  std::vector<std::shared_ptr<battle::WarData>>& warDataList() const {
    return ownData->warDataList();
  }
  std::vector<std::string>& warReportList() const { return ownData->warReportList(); }
  void reset() const { ownData->reset(); }
};

}  // namespace formation
