/*
 * Builds the research list by value from the records of QiShuData. A request reads the player's
 * level and bead stock, walks the technologies, then the formations, and copies what a cell shows
 * into an Entry. The tip is not copied: the entry shares the record's own tip, which is refilled
 * here, so a later request also changes the tip held by an earlier list. Without role info the
 * level and the stock count as zero.
 */
#include "progress/research/QiShuController.h"

#include "character/PlayerController.h"
#include "character/PlayerRoleInfo.h"
#include "core/mvc/registry/Controller.h"
#include "progress/research/QiShuTip.h"

namespace progress {

int QiShuController::playerLevel() {
  const character::PlayerRoleInfo* info = _ctrl ? _ctrl->playerCtrl()->roleInfo() : nullptr;
  return info ? static_cast<int>(info->level) : 0;
}

TechInfo::Beads QiShuController::beads() {
  TechInfo::Beads stock{};
  const character::PlayerRoleInfo* info = _ctrl ? _ctrl->playerCtrl()->roleInfo() : nullptr;
  if (!info) return stock;
  for (std::size_t bead = 0; bead < stock.size(); ++bead) {
    // An amount the player's info lacks counts as 0, so a cost in that bead shows as unmet.
    stock[bead] = info->resourcesList[bead].value_or(0);
  }
  return stock;
}

QiShuController::Entries QiShuController::getTechList() {
  const int level = playerLevel();
  const TechInfo::Beads stock = beads();
  Entries entries;
  for (const auto& tech : ownData->getTechList()) {
    if (tech->tableId == QiShuData::TECH_POOL_EXP) continue;
    Entry entry;
    entry.id = tech->tableId;
    entry.level = tech->level();
    entry.leftTime = tech->leftTime();
    entry.startTime = tech->startTime();
    entry.name = tech->name();
    entry.openLevel = tech->openLevel();
    entry.typeId = QiShuData::TYPE_TECH;
    entry.frame = "k" + std::to_string(tech->tableId);
    entry.canUse = level >= entry.openLevel;
    entry.tip = tech->getTipsSprite(level, stock);
    entries.push_back(std::move(entry));
    // The locked entry is pushed before this test, so it still appears as the last cell: at level
    // 10, open levels of 5, 10, 15 and 20 give three cells. The cut relies on the order of the
    // records.
    if (!entries.back().canUse) break;
  }
  return entries;
}

QiShuController::Entries QiShuController::getMatrixList() {
  const int level = playerLevel();
  const TechInfo::Beads stock = beads();
  Entries entries;
  for (const auto& matrix : ownData->getMatrixsList()) {
    Entry entry;
    entry.id = matrix->tableId;
    entry.canUse = matrix->canUse(level);
    // A learned formation that the player's level does not allow is shown at level 0.
    entry.level = matrix->learned && entry.canUse ? matrix->level() : 0;
    entry.leftTime = matrix->leftTime();
    entry.startTime = matrix->startTime();
    entry.name = matrix->name;
    entry.typeId = QiShuData::TYPE_MATRIXS;
    entry.frame = "z" + std::to_string(matrix->tableId);
    entry.tip = matrix->getTipsSprite(level, stock);
    entries.push_back(std::move(entry));
    if (!entries.back().canUse) break;
  }
  return entries;
}

QiShuController::Entries QiShuController::getQiShuList() {
  Entries entries = getTechList();
  Entries matrixs = getMatrixList();
  // The two lists stop independently, so a locked technology does not hide the formations.
  entries.insert(entries.end(), std::make_move_iterator(matrixs.begin()),
                 std::make_move_iterator(matrixs.end()));
  return entries;
}

int QiShuController::getQiShuNumByLevel(int level) {
  int count = 0;
  for (const auto& tech : ownData->getTechList()) count += tech->openLevel() <= level ? 1 : 0;
  for (const auto& matrix : ownData->getMatrixsList()) {
    if (matrix->tableId != 1 && matrix->openLevel <= level) ++count;
  }
  return count;
}

}  // namespace progress

namespace core {

std::shared_ptr<progress::QiShuController> Controller::qiShuCtrl() {
  return createObject<progress::QiShuController>();
}

}  // namespace core
