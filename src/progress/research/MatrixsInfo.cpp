/*
 * Derives what research shows of one formation from the formation tables: its cells, its summed
 * effect, its costs and the rows of its tip. setLevel() reads the level's row and marks the cells
 * and the effect text stale; detail() and getEffStr() rebuild them at the next read. The next
 * level is a second record of the same kind, built on first request, from which tipRows() takes
 * the coming effect and the upgrade costs.
 */
#include "progress/research/MatrixsInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "core/utils/Lang.h"
#include "home/FarmType.h"
#include "progress/QiShuData.h"
#include "progress/research/QiShuLang.h"
#include "progress/research/QiShuTip.h"
#include "progress/research/TipText.h"

namespace progress {

namespace {

using formation::DeployType;
using namespace tiptext;

std::string wholeText(double value) {
  return std::to_string(static_cast<std::int64_t>(std::trunc(value)));
}

}  // namespace

// The clock is copied into m_clock before m_left takes it over, because the next level's record
// needs it too. An id without a table row leaves the name and positions empty and the open level
// 0.
MatrixsInfo::MatrixsInfo(int id, int level, LeftTime::Clock clock)
    : tableId(id), m_clock(clock), m_left(std::move(clock)) {
  if (const DeployType::Matrix* row = DeployType::getMatrixById(id)) {
    name = row->name;
    openLevel = std::atoi(row->openLevel.c_str());
    pos = row->pos;
  }
  setLevel(level);
}

MatrixsInfo::~MatrixsInfo() = default;

// A level without a detail row gets time 0 and no costs, and negative table values are raised to
// 0.
void MatrixsInfo::setLevel(int level) {
  m_level = level;
  m_openList = DeployType::getOpenList(tableId, level);
  const DeployType::Detail* row = DeployType::getMatrixDetail(tableId, level);
  m_times = row ? std::max(0, row->time) : 0;
  m_costLZ = row ? std::array<int, 5>{row->jinlingzhu, row->mulingzhu, row->shuilingzhu,
                                      row->huolingzhu, row->tulingzhu}
                 : std::array<int, 5>{};
  for (int& cost : m_costLZ) cost = std::max(0, cost);
  m_cellsStale = true;
  m_effStale = true;
  // Destroys the next level's record, so a pointer obtained earlier from nextLevelInfo() must not
  // be used after a level change.
  m_next.reset();
}

const std::array<MatrixsGridInfo, DeployType::SLOT_COUNT>& MatrixsInfo::detail() {
  if (!m_cellsStale) return m_cells;
  const DeployType::Detail* row = DeployType::getMatrixDetail(tableId, m_level);
  for (int index = 0; index < DeployType::SLOT_COUNT; ++index) {
    MatrixsGridInfo& cell = m_cells[static_cast<std::size_t>(index)];
    cell = {};
    cell.open = std::find(pos.begin(), pos.end(), std::to_string(index)) != pos.end();
    // With pos holding "0" and "4" and an open list of just 4, cell 0 is open but locked, cell 4
    // is open and unlocked, and cell 1 is neither.
    cell.lock = cell.open &&
                std::find(m_openList.begin(), m_openList.end(), index) == m_openList.end();
    if (row) {
      const DeployType::SlotBonus& bonus = row->slots[static_cast<std::size_t>(index)];
      cell.attrId = bonus.id;
      cell.label = bonus.label;
      cell.data = bonus.data;
    }
  }
  m_cellsStale = false;
  return m_cells;
}

MatrixsInfo* MatrixsInfo::nextLevelInfo() {
  // The top level has no successor, so callers must handle null.
  if (m_level >= QiShuData::MAX_MATRIXS_LEVEL) return nullptr;
  if (!m_next) m_next = std::make_unique<MatrixsInfo>(tableId, m_level + 1, m_clock);
  return m_next.get();
}

const std::string& MatrixsInfo::getEffStr() {
  if (!m_effStale) return m_effStr;
  std::map<int, double> totals;
  std::map<int, std::string> labels;
  for (const MatrixsGridInfo& cell : detail()) {
    if (!cell.open || cell.lock) continue;
    double& total = totals[cell.attrId];
    // The running total loses its fraction before each addition, so the order of adding matters:
    // three bonuses of 1.5 go 1.5, 2.5, 3.5 and print as 3, where a plain sum of 4.5 would print
    // as 4.
    total = std::trunc(total) + cell.data;
    labels[cell.attrId] = cell.label;
  }
  m_effStr.clear();
  // The map yields the attributes by ascending id, whatever cells they came from.
  for (const auto& [attrId, total] : totals) {
    m_effStr += labels[attrId] + "+" + wholeText(total) + " ";
  }
  m_effStale = false;
  return m_effStr;
}

TipRows MatrixsInfo::getCostTip(const Beads& beads) const {
  TipRows rows;
  // The index is shared by the costs, the beads owned, the element names and the icons, so all
  // four must keep the same order. A cost of 0 gives no row, and owning exactly the cost is
  // enough.
  for (std::size_t bead = 0; bead < m_costLZ.size(); ++bead) {
    const int cost = m_costLZ[bead];
    if (cost <= 0) continue;
    const bool lacking = beads[bead] < cost;
    rows.push_back(
        {{{"", redWhen(lacking, home::FarmType::TypeWuXing[bead] + QiShuLang::BeadNeeded())},
          {LzIconNames[bead], redWhen(lacking, std::to_string(cost))}},
         true});
  }
  return rows;
}

TipRows MatrixsInfo::tipRows(int playerLevel, const Beads& beads) {
  const auto needLevel = [](int level) {
    return core::Lang::sprintf(QiShuLang::NeedLevel(), level);
  };
  MatrixsInfo* next = nextLevelInfo();
  // At the top level there is no next record, and the current effect stands in.
  const std::string nextEffect = next ? next->getEffStr() : getEffStr();
  TipRows rows;
  if (!canUse(playerLevel)) {
    return {TipRow::text(title(name)), TipRow::text(QiShuLang::NotLearned()),
            TipRow::text(QiShuLang::NextEffect() + nextEffect), TipRow::text(QiShuLang::NotOpen()),
            TipRow::text(redWhen(playerLevel < openLevel, needLevel(openLevel)))};
  }
  if (!learned) {
    rows = {TipRow::text(title(name)), TipRow::text(QiShuLang::NotLearned()),
            TipRow::text(QiShuLang::NextEffect() + getEffStr()),
            TipRow::text(QiShuLang::LearnNeeds()), TipRow::text(needLevel(m_level))};
    // Learning is priced by this record's own level, while an upgrade further down is priced by
    // the next level's record.
    const TipRows costs = getCostTip(beads);
    rows.insert(rows.end(), costs.begin(), costs.end());
    return rows;
  }
  rows = {TipRow::text(title(name + " " + std::to_string(m_level) + QiShuLang::Level())),
          TipRow::text(QiShuLang::CurrentEffect() + getEffStr())};
  if (!next) return rows;
  rows.push_back(TipRow::text(QiShuLang::NextEffect() + nextEffect));
  rows.push_back(TipRow::text(QiShuLang::UpgradeNeeds()));
  // At level 5 with a player of level 5 the row asks for level 6 and is red; a player of level 6
  // sees it plain.
  rows.push_back(TipRow::text(redWhen(m_level >= playerLevel, needLevel(m_level + 1))));
  const TipRows costs = next->getCostTip(beads);
  rows.insert(rows.end(), costs.begin(), costs.end());
  return rows;
}

const std::shared_ptr<QiShuTip>& MatrixsInfo::getTipsSprite(int playerLevel, const Beads& beads) {
  // The tip is created once and refilled on later calls, so whoever holds the pointer sees the new
  // rows.
  if (!m_tip) m_tip = QiShuTip::create();
  m_tip->updateTip(name, tipRows(playerLevel, beads));
  return m_tip;
}

}  // namespace progress
