#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "loot/DragonCavesType.h"
#include "loot/dragon/DragonAttackInfo.h"
#include "loot/dragon/DragonDropEntry.h"

namespace core {
class Data;
}  // namespace core

namespace loot {

// One dragon cave: the state the pushes fill (level, dragon state, hit points, open) and the
// rules of its configuration row: opening, prices, texts, the attack styles facing the
// current dragon and what they can drop.
class DragonCaveInfo {
 public:
  static constexpr int OPEN_COST_TYPE_FREE = -1;
  static constexpr int OPEN_COST_TYPE_MONEY = 0;
  static constexpr int OPEN_COST_TYPE_GOLD = 1;
  static constexpr const char* FREE_COST_NAME = "-1";
  static constexpr int STATE_NONE = -1;
  static constexpr int STATE_COUNT = 3;

  // `root` gives the own player for the checks and texts.
  explicit DragonCaveInfo(int level, core::Data* root = nullptr);

  int level = 0;
  int state = 0;
  int hp = 0;
  bool open = false;

  const DragonCavesType::Cave& config() const { return *m_config; }
  std::string name() const;
  bool canUse() const;
  // The level, then for a closed cave the price; a refusal shows its tip.
  bool checkCanOpen() const;
  int openCostValue() const { return m_config->costnum; }
  std::string openCostTypeName() const;
  std::string openConfirm() const;
  std::string tipStr();
  // The styles facing the current dragon; none for a state outside 0..2.
  const std::vector<DragonAttackInfoPtr>& attackList();
  // Every item the current styles can drop, once, in order of first appearance.
  const DragonDropList& dropList();
  std::string dropListStr();
  // The dragon's name in a state; empty for a state outside 0..2.
  std::string getDragonName(int dragonState) const;
  int stateNext() const { return state == 0 ? 1 : 0; }
  int hpMax() const;
  // Hit points at most a fifth of the maximum; false without a maximum.
  bool isHurted() const;

 private:
  bool validState() const { return state >= 0 && state < STATE_COUNT; }

  std::int64_t playerLevel() const;
  // The own coins or ingots for an opening price kind; none for another kind.
  std::optional<std::int64_t> held(int costType) const;

  core::Data* m_root;
  const DragonCavesType::Cave* m_config;
  std::array<std::optional<std::vector<DragonAttackInfoPtr>>, STATE_COUNT> _attackList;
  std::array<std::optional<DragonDropList>, STATE_COUNT> _dropList;
};

using DragonCaveInfoPtr = std::shared_ptr<DragonCaveInfo>;

}  // namespace loot
