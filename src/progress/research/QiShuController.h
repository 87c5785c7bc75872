#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/mvc/registry/SubController.h"
#include "progress/QiShuData.h"

namespace progress {

class QiShuTip;

// The research list the window shows, built afresh on every request from the records, the
// player's level and bead stock.
class QiShuController : public core::SubControllerWithOwnData<QiShuData> {
 public:
  // One cell of the research window.
  struct Entry {
    int id = 0;
    int level = 0;
    int leftTime = 0;
    std::int64_t startTime = 0;
    std::string name;
    int openLevel = 0;  // technologies only
    int typeId = QiShuData::TYPE_TECH;
    std::string frame;  // the icon's frame label
    bool canUse = false;
    std::shared_ptr<QiShuTip> tip;
  };
  using Entries = std::vector<Entry>;

  // The technologies (pool experience left out) up to and including the first the player
  // cannot open yet, then the formations likewise.
  Entries getQiShuList();
  Entries getTechList();
  Entries getMatrixList();
  // Technologies opened at that level, plus formations, formation 1 not counted.
  int getQiShuNumByLevel(int level);

 private:
  int playerLevel();
  TechInfo::Beads beads();
};

}  // namespace progress
