#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "formation/DeployType.h"
#include "progress/research/LeftTime.h"
#include "progress/research/MatrixsGridInfo.h"
#include "progress/research/TipRow.h"

namespace progress {

class QiShuTip;

// One formation as research shows it: its table row, its level with the cells that level opens,
// the level row's time and bead costs, whether the formation list named it, the seconds left of a
// running upgrade and its tip.
class MatrixsInfo {
 public:
  using Beads = std::array<std::int64_t, 5>;

  MatrixsInfo(int id, int level, LeftTime::Clock clock);
  ~MatrixsInfo();

  int tableId = 0;
  std::string name;
  int openLevel = 0;
  std::vector<std::string> pos;
  bool learned = false;

  int level() const { return m_level; }
  void setLevel(int level);
  const std::vector<int>& openList() const { return m_openList; }
  int times() const { return m_times; }
  const std::array<int, 5>& costLZ() const { return m_costLZ; }
  bool canUse(int playerLevel) const { return playerLevel >= openLevel; }

  int leftTime() const { return m_left.get(); }
  void setLeftTime(std::uint32_t seconds) { m_left.set(seconds); }
  std::int64_t startTime() const { return m_left.startTime(); }

  // The nine cells at this level.
  const std::array<MatrixsGridInfo, formation::DeployType::SLOT_COUNT>& detail();
  MatrixsInfo* nextLevelInfo();
  // Label "+" total and a blank per attribute, over the open cells this level does not keep shut.
  const std::string& getEffStr();
  // One row per bead this record costs: its element name and the bead icon with the amount.
  TipRows getCostTip(const Beads& beads) const;
  TipRows tipRows(int playerLevel, const Beads& beads);
  const std::shared_ptr<QiShuTip>& getTipsSprite(int playerLevel, const Beads& beads);

 private:
  LeftTime::Clock m_clock;
  int m_level = 0;
  std::vector<int> m_openList;
  int m_times = 0;
  std::array<int, 5> m_costLZ{};
  LeftTime m_left;
  bool m_cellsStale = true;
  std::array<MatrixsGridInfo, formation::DeployType::SLOT_COUNT> m_cells{};
  bool m_effStale = true;
  std::string m_effStr;
  std::unique_ptr<MatrixsInfo> m_next;
  std::shared_ptr<QiShuTip> m_tip;
};

}  // namespace progress
