#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "progress/TechnologyTpye.h"
#include "progress/research/LeftTime.h"
#include "progress/research/TipRow.h"

namespace progress {

class QiShuTip;

// One technology as research shows it: its table row, its level with the level row's time,
// effect and bead costs, the seconds left of a running upgrade and its tip. The rows are looked
// up on each use, so that a record a push made before the configuration was read shows them.
class TechInfo {
 public:
  using Beads = std::array<std::int64_t, TechnologyTpye::BEAD_COUNT>;

  TechInfo(int tableId, int level, LeftTime::Clock clock);
  ~TechInfo();

  int tableId = 0;
  std::string name() const;
  int effectType() const;
  int openLevel() const;

  int level() const { return m_level; }
  // Sets the level and drops the next-level record.
  void setLevel(int level);
  const TechnologyTpye::Detail& detail() const;
  int times() const { return detail().times; }
  // The level row's, unless set apart from it until the next level.
  int effectValue() const { return m_effectValue ? *m_effectValue : detail().effectValue; }
  void setEffectValue(int value) { m_effectValue = value; }
  const std::array<int, TechnologyTpye::BEAD_COUNT>& costLZ() const { return detail().costLZ; }

  int leftTime() const { return m_left.get(); }
  void setLeftTime(std::uint32_t seconds) { m_left.set(seconds); }
  std::int64_t startTime() const { return m_left.startTime(); }

  // The same technology one level on; null at the highest level.
  TechInfo* nextLevelInfo();
  // The effect text followed by this record's value.
  std::string effectStr() const;
  // The tip's rows for the player's level and bead stock.
  TipRows tipRows(int playerLevel, const Beads& beads);
  // The record's one tip, refilled for them.
  const std::shared_ptr<QiShuTip>& getTipsSprite(int playerLevel, const Beads& beads);

 private:
  LeftTime::Clock m_clock;
  int m_level = 0;
  std::optional<int> m_effectValue;
  LeftTime m_left;
  std::unique_ptr<TechInfo> m_next;
  std::shared_ptr<QiShuTip> m_tip;
};

}  // namespace progress
